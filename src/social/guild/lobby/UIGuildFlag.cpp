/*
 * Builds one clickable cell for each flag and emblem in the profile table and lets the player
 * combine one of each. A click goes through OnPreviewFlag, which updates the preview and the
 * highlighted cells; the preview itself holds the current choice. The choice leaves the picker
 * only through onChange, when OnChange confirms it.
 */
#include "social/guild/lobby/UIGuildFlag.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/layout/UIRect.h"
#include "protocol/state/contents/GuildData.h"
#include "social/guild/GuildWidgets.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"

DEFINE_TYPE(UIGuildFlag);

namespace {

constexpr int32_t kImageFlag = 2;
constexpr int32_t kImageEmblem = 3;

} // namespace

void UIGuildFlag::OnCreate() {
    GameUtils::SetActive(scrollRectFlag, false);
    GameUtils::SetActive(scrollRectEmblem, false);
    GameUtils::SetActive(baseGuildFlagItem, false);
    for (const auto& row : TableManager::instance().mTableProfile.Values()) {
        // The profile table holds other image types too; rows that are neither flag nor emblem get
        // no cell.
        if (!row || (row->dwImageType != kImageFlag && row->dwImageType != kImageEmblem))
            continue;
        const bool flag = row->dwImageType == kImageFlag;
        const auto& list = flag ? scrollRectFlag : scrollRectEmblem;
        const auto cell = Instantiate(baseGuildFlagItem, list->Content()->Object());
        cell->Object()->SetActive(true);
        cell->Clear();
        const auto id = static_cast<int32_t>(row->dwID);
        if (flag)
            cell->SetFlag(id, row);
        else
            cell->SetEmblem(id, row);
        // The cell keeps a reference to the picker and tests it on the click, in case the picker
        // is gone by then.
        cell->onClickSlot = [picker = Ref(this)](int32_t nFlag, int32_t nEmblem) {
            if (picker)
                picker->OnPreviewFlag(nFlag, nEmblem);
        };
        // Flags and emblems share this map, so their ids must not overlap: a second cell with the
        // same id would replace the first, which could then no longer be highlighted.
        dicGuildFlag[id] = cell;
    }
}

void UIGuildFlag::OnOpen(const Zelqor::Struct::_GUILD_BASE& guildBase) {
    Object()->SetActive(true);
    OnPreviewFlag(guildBase.nFlag, guildBase.nEmblem);
}

void UIGuildFlag::OnPreviewFlag(int32_t nFlag, int32_t nEmblem) {
    // With 101 and 201 in the preview, a call with (102, 0) changes only the flag, and the cells
    // 102 and 201 end up selected.
    if (nFlag != 0)
        preview->SetFlag(nFlag);
    if (nEmblem != 0)
        preview->SetEmblem(nEmblem);
    for (const auto& [id, cell] : dicGuildFlag)
        if (cell)
            cell->Select(false);
    for (const int32_t id : {preview->nFlag, preview->nEmblem})
        if (const auto found = dicGuildFlag.find(id); found != dicGuildFlag.end() && found->second)
            found->second->Select(true);
}

void UIGuildFlag::OnChange() {
    // Without a listener, or while either half is still 0, the press is ignored and the picker
    // stays open.
    if (!onChange || preview->nFlag == 0 || preview->nEmblem == 0)
        return;
    onChange(preview->nFlag, preview->nEmblem);
    Object()->SetActive(false);
}

// Hides the picker without calling onChange, so the listener keeps its earlier values.
void UIGuildFlag::OnClose() {
    Object()->SetActive(false);
}

void UIGuildFlag::OnTabFlag(bool bToggle) {
    GameUtils::SetActive(scrollRectFlag, bToggle);
}

void UIGuildFlag::OnTabEmblem(bool bToggle) {
    GameUtils::SetActive(scrollRectEmblem, bToggle);
}

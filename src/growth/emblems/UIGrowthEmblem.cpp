/*
 * Fills one reused scroll list with either emblems or blessings and sends the requests that its
 * rows ask for. OnCreate splits the emblem table into two id lists, and selectedTab picks the one
 * used for sizing, scrolling and drawing. setData tells UpdateData whether the list must be sized
 * anew, so a change of selectedTab has to clear it. Row buttons come back through OnClickRequest,
 * and a successful purchase or enchant leads to UpdateData, which redraws the rows and the points.
 */
#include "growth/emblems/UIGrowthEmblem.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "growth/blesses/BlessRequests.h"
#include "growth/blesses/InterBlessEnchant.h"
#include "growth/blesses/InterBlessOption.h"
#include "growth/emblems/Emblems.h"
#include "growth/emblems/UIEmblemInfo.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/hero/GrowthRows.h"
#include "ui/lists/UIReuseScrollContainer.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(UIGrowthEmblem);

using namespace Zelqor;
using namespace Emblems;

namespace {

/// Blessings are offered once the last emblem owned is past this one.
constexpr int32_t kLastEmblemBeforeBlesses = 110047;

// An id that is not in the list gives the last position, and an empty list gives -1, which
// UpdateData raises to 0.
int32_t PositionOf(const std::vector<uint32_t>& list, uint32_t id) {
    const auto found = std::ranges::find(list, id);
    return static_cast<int32_t>(found != list.end() ? found - list.begin() : std::ssize(list) - 1);
}

// Tells the player about the shortage itself, so a caller only has to stop on false.
bool CanPay(const _TABLE_EMBLEM& row) {
    if (Points() >= row.dwvalue1)
        return true;
    InterAttention::Set(Localize("UI_Message20"));
    return false;
}

} // namespace

void UIGrowthEmblem::OnCreate() {
    // A fresh row and an updated one are filled the same way, so one handler serves both events.
    const auto bind = [tab = Ref(this)](int32_t index, const Ref<SceneObject>& row) { tab->OnResetData(index, row); };
    uiScrollContainer->onResetData = bind;
    uiScrollContainer->onUpdateData = bind;
    // Both lists keep the table's order, and a position in them is the row index that the scroll
    // list passes to OnResetData.
    for (const auto& row : TableManager::instance().mTableEmblem.Values())
        if (row)
            (row->dwID > kFirstBlessBlock ? listEmblemIntension : listEmblem).push_back(row->dwID);
}

void UIGrowthEmblem::OnEnable() {
    // The season comes first, because UpdateData lays out whichever sub-tab selectedTab names.
    CheckNextSeason(true);
    UpdateData(false);
}

void UIGrowthEmblem::CheckNextSeason(bool change) {
    // Owning 110047 still selects the emblems; 110048 is the first id that selects the blessings.
    const int32_t season = OwnedEmblem() > kLastEmblemBeforeBlesses ? kBlesses : kEmblems;
    if (change && season == kBlesses && tglSeason.size() > kBlesses && tglSeason[kBlesses])
        tglSeason[kBlesses]->SetIsOnSilently(true);
    // The other sub-tab has its own number of rows, so the list must be sized again.
    if (season != selectedTab)
        setData = false;
    selectedTab = season;
    GameUtils::SetActive(goSelectSeason, season == kBlesses);
}

void UIGrowthEmblem::OnClickToggle(int32_t index) {
    selectedTab = index;
    setData = false;
    UpdateData(false);
}

// Acts only on the toggle that goes on; the one going off needs no layout of its own.
void UIGrowthEmblem::OnClickToggle00(bool on) {
    if (on)
        OnClickToggle(kEmblems);
}

void UIGrowthEmblem::OnClickToggle01(bool on) {
    if (on)
        OnClickToggle(kBlesses);
}

void UIGrowthEmblem::UpdateData(bool skipScrollTo) {
    int32_t size = 0;
    int32_t index = 0;
    if (selectedTab == kBlesses) {
        const auto last = Extensions_Packet::LastBless(CurrentPlayer().GrowthData);
        // Aims at the blessing to work on: the last one owned, or the next id once that is
        // mastered. With 1110003 at enchant 30 the target is 1110004; if the list has no such id,
        // PositionOf falls back to its last row.
        const uint32_t target = !last ? kFirstBless : last->nBlessID + (last->nEnchant >= kBlessMastered ? 1 : 0);
        index = PositionOf(listEmblemIntension, target);
        size = static_cast<int32_t>(listEmblemIntension.size());
    } else if (selectedTab == kEmblems) {
        size = static_cast<int32_t>(listEmblem.size());
        const auto owned = TableManager::instance().mTableEmblem.Find(OwnedEmblem());
        // A player without an emblem has no row here and starts at 0. The upper bound keeps the
        // index inside the list, and the line after the branches lifts the -1 of an empty list to
        // 0.
        index = std::min(owned ? owned->dworder : 0, size - 1);
    }
    index = std::max(index, 0);

    // A list already laid out keeps its size and only redraws its rows. With skipScrollTo the view
    // is not moved to the target, so the player's place survives a purchase or an enchant.
    if (setData) {
        if (!skipScrollTo)
            uiScrollContainer->ScrollTo(index);
        uiScrollContainer->UpdateItem();
    } else {
        setData = true;
        uiScrollContainer->SetItemCount(size, 0);
        if (!skipScrollTo)
            uiScrollContainer->ScrollTo(index);
    }
    textEmblem->SetText(GameUtils::GetDigitNumber(Points()));
}

void UIGrowthEmblem::OnResetData(int32_t index, const Ref<SceneObject>& rowObject) {
    if (!rowObject || (selectedTab != kEmblems && selectedTab != kBlesses))
        return;
    const std::vector<uint32_t>& list = selectedTab == kEmblems ? listEmblem : listEmblemIntension;
    // A row object without an entry is hidden; since rows are reused, a valid index has to switch
    // it on again below.
    if (index < 0 || index >= std::ssize(list)) {
        rowObject->SetActive(false);
        return;
    }
    const auto row = TableManager::instance().mTableEmblem.Find(list[index]);
    if (!row)
        return;
    rowObject->SetActive(true);
    const Ref<UIEmblemInfo> info = rowObject->GetComponent<UIEmblemInfo>();
    info->SetData(row);
    // Set on every fill, so whichever row object the list hands out reports to this tab.
    info->OnClickRequest = Bind(this, &UIGrowthEmblem::OnClickRequest);
}

void UIGrowthEmblem::OnClickRequest(const Shared<_TABLE_EMBLEM>& row, int32_t kind) {
    switch (kind) {
    case UIEmblemInfo::kGetEmblem: RequestGetEmblem(row); break;
    case UIEmblemInfo::kGetBless: RequestGetBless(row); break;
    case UIEmblemInfo::kChangeOption: UGUIManager::Open<InterBlessOption>(row->dwID); break;
    case UIEmblemInfo::kEnchant:
        // The enchant window reports back when it closes, and the list is redrawn only if
        // something was enchanted.
        UGUIManager::Open<InterBlessEnchant>(row->dwID,
                                             InterBlessEnchant::OnClosed(Bind(this, &UIGrowthEmblem::OnEnchantClosed)));
        break;
    default: break;
    }
}

void UIGrowthEmblem::RequestGetEmblem(const Shared<_TABLE_EMBLEM>& row) {
    // The emblem's button stays enabled when points are short, so the price has to be checked here
    // before sending.
    if (row && CanPay(*row))
        BlessRequests::Send_GetEmblem(row->dwID, Bind(this, &UIGrowthEmblem::OnGotEmblem));
}

void UIGrowthEmblem::RequestGetBless(const Shared<_TABLE_EMBLEM>& row) {
    if (row && CanPay(*row))
        BlessRequests::Send_GetBless(row->dwID, Bind(this, &UIGrowthEmblem::OnGotBless));
}

void UIGrowthEmblem::OnGotEmblem(bool succeeded) {
    if (!succeeded)
        return;
    UpdateData(false);
    CheckNextSeason(false);
}

void UIGrowthEmblem::OnGotBless(bool succeeded) {
    // Passes true so that the list stays where the player bought the blessing.
    if (succeeded)
        UpdateData(true);
}

void UIGrowthEmblem::OnEnchantClosed(bool enchanted) {
    if (enchanted)
        UpdateData(true);
}

/*
 * Sorts the trial zones into two seasons once, on creation, and shows the chosen season as cards
 * in a scrolling list that reuses its rows. Each showing of the tab reads the progress again and
 * picks the season from it. OnClickToggle sets selectedTab, which decides the zones, the group
 * counts and the widths that UpdateData and OnResetData work with. The container asks OnResetData
 * to fill a row by its index in that season, and a card's challenge comes back through
 * RequestStageChange.
 */
#include "growth/advance/UIGrowthAdvance.h"

#include "battle/stage/StageManager.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "growth/InterGrowth.h"
#include "growth/advance/AdvanceZones.h"
#include "growth/advance/UIAdvanceInfo.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/lists/UIReuseScrollContainer2.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIGrowthAdvance);

using namespace Zelqor::Enum;

namespace {

constexpr int32_t kNarrowCard = 450;
constexpr int32_t kWideCard = 510;

} // namespace

void UIGrowthAdvance::OnCreate() {
    // By season, then by group, in the order of counts: the first season has a narrow and a wide
    // group, the second two wide ones.
    itemSizes = {std::vector{kNarrowCard, kWideCard}, std::vector{kWideCard, kWideCard}};
    baseUIGrowth = GetComponentInParent<InterGrowth>();
    uiScrollContainer->onResetData = Bind(this, &UIGrowthAdvance::OnResetData);
    uiScrollContainer->onUpdateData = Bind(this, &UIGrowthAdvance::OnResetData);
    BuildSeasons();
}

void UIGrowthAdvance::BuildSeasons() {
    for (int32_t season = 0; season < kSeasons; ++season) {
        listAdvanceZones[season].clear();
        counts[season].assign(kGroups, 0);
    }
    auto& zones = TableManager::instance().mTableZone;
    // Keys are taken one after another until one is missing or is of another kind, so a gap in the
    // table ends the list there. A zone without a reward item is only passed over.
    for (uint32_t key = AdvanceZones::kFirstZone;; ++key) {
        const auto zone = zones.Find(key);
        if (!zone || zone->dwZoneType != ZONETYPE_PROMOTE_DUNGEON)
            break;
        const auto item = AdvanceZones::RewardItem(*zone);
        if (!item)
            continue;
        // Frames 0 and 1 make up the first season, anything else the second. Frames 0, 0, 1, 2
        // give the counts {2, 1} and {1, 0}. Nothing is sorted by frame: the cards keep the order
        // of the keys.
        const int32_t frame = item->dwUIframe;
        if (frame == 0 || frame == 1) {
            listAdvanceZones[0].push_back(key);
            ++counts[0][frame];
        } else {
            listAdvanceZones[1].push_back(key);
            ++counts[1][frame == 2 ? 0 : 1];
        }
    }
}

void UIGrowthAdvance::OnEnable() {
    promoteIndex = AdvanceZones::Progress();
    CheckNextSeason();
}

void UIGrowthAdvance::OnDisable() {
    if (InRange(selectedTab, revealTab.size()))
        revealTab[selectedTab]->SetIsOnSilently(false);
}

void UIGrowthAdvance::CheckNextSeason() {
    const auto& first = listAdvanceZones[0];
    // The season is cleared when the zone after the last cleared one is not in it. If it ends at
    // zone 110, progress 109 finds 110 and is not done, while 110 looks for 111 and is. Progress 0
    // is ruled out first, since zone 1 might be missing from the list too and pass for a cleared
    // season.
    const bool firstCleared =
        promoteIndex != 0 && std::ranges::find(first, static_cast<uint32_t>(promoteIndex) + 1) == first.end();
    const bool second = firstCleared && !listAdvanceZones[1].empty();
    goSelectSeason->SetActive(second);
    const size_t tab = second ? 1 : 0;
    if (tab < revealTab.size())
        revealTab[tab]->SetIsOn(true);
}

void UIGrowthAdvance::OnClickToggle(int32_t index) {
    if (!InRange(index, kSeasons))
        return;
    selectedTab = index;
    // The seasons differ in counts and widths, so the list has to be fitted again rather than just
    // redrawn.
    setData = false;
    UpdateData(true);
}

void UIGrowthAdvance::OnClickToggle00(bool on) {
    // The toggle being switched off reports too, and must not select its season.
    if (on)
        OnClickToggle(0);
}

void UIGrowthAdvance::OnClickToggle01(bool on) {
    if (on)
        OnClickToggle(1);
}

void UIGrowthAdvance::UpdateData(bool scrollTo) {
    const int32_t index = AdvanceZones::ScrollIndex(std::ssize(listAdvanceZones[0]), std::ssize(listAdvanceZones[1]),
                                                    selectedTab, promoteIndex);
    if (setData) {
        if (scrollTo)
            uiScrollContainer->ScrollTo(index);
        uiScrollContainer->UpdateData(-1);
        return;
    }
    setData = true;
    // The counts go in before the scroll, so that the index is applied to this season's rows and
    // not to those of the last one.
    uiScrollContainer->SetItemCount(counts[selectedTab], itemSizes[selectedTab]);
    if (scrollTo)
        uiScrollContainer->ScrollTo(index);
    uiScrollContainer->DirtyPosition();
}

void UIGrowthAdvance::OnResetData(int32_t index, Ref<SceneObject> row) {
    if (!row)
        return;
    const auto& zones = listAdvanceZones[selectedTab];
    if (!InRange(index, zones.size())) {
        row->SetActive(false);
        return;
    }
    const auto zone = TableManager::instance().mTableZone.Find(zones[index]);
    if (!zone)
        return;
    // The row may have been hidden above while it stood for an index past the end.
    row->SetActive(true);
    const Ref<UIAdvanceInfo> card = row->GetComponent<UIAdvanceInfo>();
    card->SetData(zone, 0);
    card->OnClickStageChange = Bind(this, &UIGrowthAdvance::RequestStageChange);
}

void UIGrowthAdvance::RequestStageChange(uint32_t zoneID) {
    const auto& player = GameData::Inst()->UserData();
    // Only a known zone of another kind holds the request back; without player data or a table row
    // it goes through.
    const auto current = player ? TableManager::instance().mTableZone.Find(player->nZone) : nullptr;
    if (current && current->dwZoneType != ZONETYPE_FIELD) {
        MessageBox::Set(Localize("UI_Dungeon_string41"), {}, 0, MessageBox::BS_OK, Localize("UI_message_1"));
        return;
    }
    if (StageManager::Inst)
        StageManager::Inst->StageChange(zoneID);
    if (baseUIGrowth)
        baseUIGrowth->OnClose();
}

void UIGrowthAdvance::OnClickEquipSkill() {
    // No follow-up is passed here, unlike on the card, so saving the deck enters no trial.
    if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
        editor->Open(ZONETYPE_PROMOTE_DUNGEON);
}

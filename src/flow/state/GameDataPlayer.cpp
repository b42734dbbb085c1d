/*
 * Takes in the player's data and keeps what is derived from it in step. UpdateUserData() has to
 * come first, since the zone methods use userData without a test; it readies the item lists, then
 * rebuilds the inventory nodes and the open grades from them. A rise of the highest zone is stored
 * at once, while its effects on conditions, grades and badges follow a frame later. The number of
 * guild applications is kept both in the player's data and in the preferences, under a key that
 * starts with the nickname.
 */
#include "core/CoroutineAgent.h"
#include "engine/os/files/Prefs.h"
#include "flow/platform/partners/Analytics.h"
#include "flow/state/CardOrder.h"
#include "flow/state/GameData.h"
#include "flow/state/StateHooks.h"
#include "flow/state/inventory/InventoryData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterToast.h"
#include "ui/rules/UICondition.h"

using namespace Zelqor;
using namespace Zelqor::Struct;

namespace {

/// The types of condition that a zone can meet.
constexpr std::array kZoneConditions{1, 5};

constexpr std::array kZoneBadges{"InterGrowth.BadgeCheckAdvance", "UIInventoryMercenary.BadgeCheckMercenaryRescue",
                                 "InterContentsGuide.BadgeCheckContentsGuide.1"};

// Takes the list by reference, so that the new one lands in the player's own field; a list that
// exists is left alone.
template <class T>
void MakePresent(SharedList<T>& list) {
    if (!list)
        list = SharedList<T>::Make();
}

void PrepareItems(_USER_DATA& player) {
    for (auto* items : {&player.ItemData, &player.Inventory, &player.FigureData, &player.GoldCardData,
                        &player.TrophyData, &player.GuardianCardData}) {
        MakePresent(*items);
        Extensions_Struct::Safety(*items);
    }
    // These may stay absent: they have a request of their own.
    Extensions_Struct::Safety(player.AccData);

    // Sorting comes after the loop above, which has made sure that these lists exist.
    CardOrder::Sort(player.FigureData, CardOrder::ComparerFigure);
    CardOrder::Sort(player.GoldCardData, CardOrder::ComparerGoldCard);
    CardOrder::Sort(player.TrophyData, CardOrder::ComparerTrophy);
    CardOrder::Sort(player.GuardianCardData, CardOrder::ComparerGuardianCard);
}

void DropForeignSteps(const _PASS_DATA& pass) {
    // Also drops empty steps and those whose pass ID has no row in the table, since both leave row
    // null.
    pass.PassReward.RemoveIf([&](const Shared<_PASS_REWARD>& step) {
        const auto row = step ? TableManager::instance().mTableShopPass.TryGetValue(step->nPassID) : nullptr;
        return !row || row->dwopen != pass.nShopID;
    });
}

// Without a player the prefix is a bare "_"; the nickname Fox gives "Fox_".
std::string PrefixOf(const Ref<GameData>& game) {
    return game && game->UserData() ? game->UserData()->szNickName + "_" : "_";
}

std::string ApplyCountKey(const _USER_DATA& player) {
    return player.szNickName + "_GuildIApplyCount";
}

// Writes the list's length to both places, so that the next SetGuildIApplyCount() reads back the
// same number.
void StoreApplyCount(_USER_DATA& player) {
    player.applyGuildListCount = player.ApplyGuildList.Count();
    Prefs::SetInt(ApplyCountKey(player), player.applyGuildListCount);
    Prefs::Save();
}

} // namespace

void GameData::UpdateUserData(Shared<_USER_DATA> value) {
    // Taken before the move, which empties value; the object itself lives on in userData. The
    // value must not be null.
    _USER_DATA& player = *value;
    userData = std::move(value);

    // The inventory reads its lists through GameData, so userData must be set and the lists
    // prepared before InventoryData::UpdateItemData() runs.
    PrepareItems(player);
    Extensions_Struct::UpdateDamage(player.BossDamageReward);
    InventoryData::UpdateItemData();
    MakePresent(player.ArcanaQuestData);
    UpdateActiveGradeItem();
    // The log-in's own load is no timed reload: a job found overdue is asked about at once.
    lastTimedReload.reset();
    if (player.Arcana && player.Arcana->nState != 0)
        StateHooks::loadMine();
    for (const auto& pass : player.Pass)
        if (pass)
            DropForeignSteps(*pass);
}

int32_t GameData::MaxZone() const {
    return userData->nMaxZone;
}

void GameData::SetMaxZone(int32_t value) {
    // The highest zone never falls here: at 40, both 35 and 40 are ignored.
    if (value <= MaxZone())
        return;
    // Has to run before the assignment below, while MaxZone() still gives the old zone.
    InterToast::CheckOpen(InterToast::OPEN_TYPE::STAGE, MaxZone(), value);
    userData->nMaxZone = value;
    StartTask(AfterMaxZoneRose());
}

Task GameData::AfterMaxZoneRose() {
    // MaxZone() is read after this wait, so a second rise within the same frame is already
    // included in what follows.
    co_await NextFrame{};
    if (const auto analytics = Analytics::Analytics::Get())
        analytics->LogEvent(Analytics::Event::CLEAR_STAGE, Analytics::Param::STAGE, MaxZone());
    StateHooks::maxZoneRose(MaxZone());
    for (const int32_t type : kZoneConditions)
        UICondition::CheckAllCondition(type);
    UpdateActiveGradeItem();
    for (const std::string_view key : kZoneBadges)
        BadgeManager::InstanceCheck(key);
    // Stays last, because its listeners count on the conditions and grades above being up to date.
    StateHooks::zoneUnlocksChecked();
}

void GameData::SetGuildIApplyCount() {
    if (!userData)
        return;
    // A stored count wins over the list's length, even if they differ; only a player without one
    // starts from the list.
    if (const std::string key = ApplyCountKey(*userData); Prefs::HasKey(key))
        userData->applyGuildListCount = Prefs::GetInt(key);
    else
        StoreApplyCount(*userData);
}

void GameData::ChangeGuildIApplyCount() {
    // The game object may be gone by the next frame, hence the test. Preferences are written only
    // if the count really differs.
    CoroutineAgent::OnNextFrameRoutine([game = Ref(this)] {
        if (game && game->userData->applyGuildListCount != game->userData->ApplyGuildList.Count())
            StoreApplyCount(*game->userData);
    });
}

std::string GameData::PrefKey() {
    return PrefixOf(Get());
}

std::string GameData::GetUserPrefsKey() {
    return PrefixOf(Inst());
}

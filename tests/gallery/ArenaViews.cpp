/*
 * Prepares arena and raid states in GameData and opens the lobbies and toasts that display them.
 * The helpers come first in each view that needs them, because the windows read the player's
 * standing, the match or the raid party from there. Rankings and results are then handed straight
 * to the window's own methods. Stepping frames or seconds afterwards lets the window settle into
 * what is to be shown.
 */
#include "battle/stage/StageManager.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "modes/pvp/InterPVP.h"
#include "modes/pvp/InterPVPToast.h"
#include "modes/raid/InterRaid.h"
#include "modes/raid/InterRaidToast.h"
#include "protocol/Enums.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "tables/rows/CurrentPlayer.h"

using namespace Zelqor;
using namespace Zelqor::Enum;

namespace {

// Derives the remaining fields from the ranking: 3 gives player 910003, level 88 and profile 1.
// The last argument goes into `oldranking` as a difference, not as a former place.
PvpRankData Ranked(int32_t ranking, std::string name, uint32_t league, int32_t points, int32_t change) {
    return {.playerid = 910000 + ranking,
            .nickname = std::move(name),
            .level = 100 - ranking * 4,
            .league = league,
            .leaguepoint = points,
            .ranking = ranking,
            .oldranking = change,
            .profileid = static_cast<uint32_t>(1 + ranking % 3)};
}

void GiveStanding() {
    auto& player = CurrentPlayer();
    player.llPoint[PVP_TICKET] = 4;
    player.llPoint[RAID_TICKET] = 3;
    const auto data = MakeShared<Struct::_PVP_DATA>();
    data->nLeague = 3;
    data->nLeaguePoint = 450;
    data->PvpReward = {MakeShared<Struct::_PVP_REWARD>(Struct::_PVP_REWARD{.nID = 1, .eReward = 2}),
                       MakeShared<Struct::_PVP_REWARD>(Struct::_PVP_REWARD{.nID = 2, .eReward = 1})};
    GameData::Inst()->UserData()->PvpData = data;
    GameData::Inst()->SetMaxZone(500101);
}

// The standing is given before the window opens, and the ranking is passed in afterwards, so it
// fills a lobby that already exists.
Ref<InterPVP> OpenArena() {
    GiveStanding();
    const auto lobby = UGUIManager::Open<InterPVP>();
    const std::vector<std::string> names{"Ironveil", "Sable", "Quillon", "Marrow", "Tansy", "Brannock", "Wren"};
    SharedList<PvpRankData> entries = SharedList<PvpRankData>::Make();
    // The first entry gets league 5, 1720 points and a change of -1; the seventh gets league 2,
    // 640 points and again -1. With more than ten names the points would turn negative, and with
    // more than twelve the unsigned league would wrap.
    for (size_t i = 0; i < names.size(); ++i)
        entries.Add(Ranked(static_cast<int32_t>(i) + 1, names[i], static_cast<uint32_t>(5 - i / 2),
                           1720 - static_cast<int32_t>(i) * 180, static_cast<int32_t>(i % 3) - 1));
    // Below the seven listed, with fewer points than the last of them.
    lobby->OnRanking(Ranked(8, "Tester", 3, 450, 2), 1, entries);
    StepFrames(2);
    return lobby;
}

// Takes at most eight members, the number of names below, which are indexed without a check.
void GiveParty(int32_t members) {
    const auto raid = MakeShared<Struct::_RAID_INFO>();
    raid->nPartyID = 77;
    raid->eState = eRAID_PARTY_STATE_REGIST;
    raid->nMemberCount = members;
    raid->teamType = 2;
    const std::vector<std::string> names{"Tester", "Ironveil", "Sable", "Quillon", "Marrow", "Tansy", "Wren", "Osric"};
    raid->MemberData = SharedList<Shared<Struct::_RAID_PLAYER_INFO>>::Make();
    for (int32_t i = 0; i < members; ++i) {
        const auto member = MakeShared<Struct::_RAID_PLAYER_INFO>();
        // The first member carries the current player's own id, so the party includes the player;
        // the others count on from 920002.
        member->nMemberID = i == 0 ? static_cast<uint32_t>(GameData::Inst()->playerID) : 920001 + i;
        member->szNickName = names[i];
        member->nProfileID = 1 + i % 3;
        member->nServerID = 1;
        raid->MemberData.Add(member);
    }
    GameData::Inst()->SetRaidInfo(raid);
}

constexpr uint32_t kMoonStone = 46;

// Needs GiveParty first, with at least as many members, because the ids are copied from the stored
// party to make each result match its member.
SharedList<Shared<Struct::_RAID_REWARD_INFO>> Results(int32_t members) {
    auto list = SharedList<Shared<Struct::_RAID_REWARD_INFO>>::Make();
    const auto raid = GameData::Inst()->RaidInfo();
    for (int32_t i = 0; i < members; ++i) {
        const auto entry = MakeShared<Struct::_RAID_REWARD_INFO>();
        entry->nMemberID = raid->MemberData[i]->nMemberID;
        // For eight members the damage falls from 400000 in steps of 40000 to 160000 for the
        // seventh, and the last drops to 5000, so the list holds both close and very distant
        // values.
        entry->llDamage = i == members - 1 ? 5000 : 400000 - i * 40000;
        entry->nRank = 0;
        const auto reward = MakeShared<Struct::_ITEM_REWARD>();
        reward->nItemID = kMoonStone;
        // From 30 down to 9 for the eighth member.
        reward->nCount = 30 - i * 3;
        entry->RewardData = {reward};
        list.Add(entry);
    }
    return list;
}

} // namespace

GALLERY_OPENS(InterPVP) {
    OpenArena();
}

// Automatic play switched on without a ticket: the notice says so.
GALLERY_VIEW(InterPVP_NoTickets) {
    const auto lobby = OpenArena();
    // Has to follow OpenArena, which hands out four tickets.
    GameData::Inst()->UserData()->llPoint.TrySet(Zelqor::Enum::PVP_TICKET, 0);
    lobby->OnClickAuto(true);
    StepFrames(2);
}

GALLERY_VIEW(InterPVP_Leagues) {
    const auto lobby = OpenArena();
    Gallery::Choose(lobby->Object(), "tabSeason1");
    StepFrames(2);
}

GALLERY_VIEW(InterPVP_Reward) {
    const auto lobby = OpenArena();
    Gallery::Choose(lobby->Object(), "tabSeason1");
    StepFrames(2);
    // The popup's object may still be inactive, and a plain search would pass over it.
    if (const auto popup = lobby->GetComponentInChildren<UIPvpRewardPopup>(Inactive::Include))
        popup->OnOpen(3);
}

GALLERY_OPENS(InterPVPToast) {
    GiveStanding();
    const auto match = MakeShared<Struct::_PVP_INFO>();
    match->targetInfo = MakeShared<Struct::_PLAYER_DATA>();
    match->targetInfo->szNickName = "Ironveil";
    match->targetInfo->nProfileID = 2;
    // Fight takes no argument, so the opponent must be in GameData before it is called.
    GameData::Inst()->SetPvpInfo(match);
    UGUIManager::GetUI<InterPVPToast>()->Fight();
}

GALLERY_VIEW(InterPVPToast_Ready) {
    UGUIManager::GetUI<InterPVPToast>()->Ready();
}

GALLERY_VIEW(InterPVPToast_Result) {
    GiveStanding();
    const auto toast = UGUIManager::GetUI<InterPVPToast>();
    const auto after = MakeShared<Struct::_PVP_DATA>();
    after->nLeague = 4;
    after->nLeaguePoint = 910;
    // At this moment the player still has league 3 with 450 points. The new standing is stored
    // after this call and before Result, so the toast meets the old and the new one in that order:
    // a rise to league 4 with 910 points.
    toast->SetResultData(after);
    // As the standing's push stores it.
    GameData::Inst()->UserData()->PvpData = after;
    toast->Result(static_cast<int32_t>(StageManager::BattleResultType::Success));
}

GALLERY_VIEW(InterPVPToast_Loss) {
    GiveStanding();
    const auto toast = UGUIManager::GetUI<InterPVPToast>();
    const auto after = MakeShared<Struct::_PVP_DATA>();
    after->nLeague = 3;
    // 15 points fewer than the 450 given by GiveStanding, within the same league.
    after->nLeaguePoint = 435;
    toast->SetResultData(after);
    // As the standing's push stores it.
    GameData::Inst()->UserData()->PvpData = after;
    toast->Result(static_cast<int32_t>(StageManager::BattleResultType::FailureDie));
}

GALLERY_OPENS(InterRaid) {
    GiveStanding();
    UGUIManager::GetUI<InterRaid>()->OnOpen(true);
}

GALLERY_VIEW(InterRaid_Matching) {
    GiveStanding();
    // The party is stored before OnOpen, so the lobby opens with five members already in it.
    GiveParty(5);
    UGUIManager::GetUI<InterRaid>()->OnOpen(false);
}

GALLERY_VIEW(InterRaid_Locked) {
    GiveStanding();
    // Only the first step is open, so the next one is locked.
    GameData::Inst()->UserData()->nMaxZone = 200101;
    const auto lobby = UGUIManager::GetUI<InterRaid>();
    lobby->OnOpen(true);
    lobby->OnClickNext();
}

GALLERY_OPENS(InterRaidToast) {
    // Must come before Results, which looks up the members in the stored party.
    GiveParty(8);
    const auto toast = UGUIManager::GetUI<InterRaidToast>();
    toast->Fight();
    const auto results = Results(8);
    // Converts each pointer to the battle type; the objects themselves stay shared with `results`.
    toast->UpdateBattleInfo(std::vector<Shared<Struct::_RAID_BATTLE_INFO>>(results.begin(), results.end()));
    StepSeconds(3.5);
}

GALLERY_VIEW(InterRaidToast_CountDown) {
    UGUIManager::GetUI<InterRaidToast>()->CountDown(2);
}

GALLERY_VIEW(InterRaidToast_Result) {
    GiveParty(8);
    const auto toast = UGUIManager::GetUI<InterRaidToast>();
    auto results = Results(8);
    toast->UpdateBattleInfo(std::vector<Shared<Struct::_RAID_BATTLE_INFO>>(results.begin(), results.end()));
    // The same entries serve as battle and reward information, so damage and rewards belong to the
    // same members when Result shows them.
    toast->UpdateRewardInfo(results);
    toast->Result();
    StepSeconds(2.5);
}

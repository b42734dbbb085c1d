/*
 * Runs the arena lobby: it loads the season ranking from the web API, lists the leagues with their
 * rewards, and takes the player from the start button to the arena zone. Ranking replies fill the
 * own row, the podium and a scroll list, while the league tabs bind rows from a season map built
 * in OnCreate; both lists reuse UIPvpProfile rows. A match moves through SetMatchState from idle
 * to a cancellable wait, the request and the zone change. Replies store tickets, reward states and
 * match data in GameData even if the panel is gone by then.
 */
#include "modes/pvp/InterPVP.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/stage/StageManager.h"
#include "core/CoroutineAgent.h"
#include "engine/base/Random.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "growth/stats/InterTakeAbility.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/dungeons/InterDungeonList.h"
#include "net/web/Leaderboard.h"
#include "net/web/WebReply.h"
#include "protocol/packets/contents/PvpPackets.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/UserData.h"
#include "social/detail/InterPlayerDetail.h"
#include "social/guild/InterGuildMember.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/world/ContestRows.h"
#include "ui/StoreReply.h"
#include "ui/UILevelInfo.h"
#include "ui/hints/HelpPopup.h"
#include "ui/lists/UIReuseScrollContainer.h"
#include "ui/popups/InterAttention.h"

using namespace Zelqor;
using namespace Zelqor::Enum;

DEFINE_TYPE(UIPvpProfile);
DEFINE_TYPE(UIPvpRewardPopup);
DEFINE_TYPE(InterPVP::UIProfileFlag);
DEFINE_TYPE(InterPVP);

namespace {

/// The podium takes the first three entries; the list shows the rest.
constexpr int32_t kPodium = 3;
/// What the ranking's list is made to scroll through; a longer ranking is refused.
constexpr size_t kMostRankingRows = 5000;
constexpr int32_t kAbilitiesPerSeason = 4;
// The match reply passes this id to StageChangeLock and the delayed StageChange enters it, so both
// must name the same zone.
constexpr uint32_t kArenaZone = 9001;
/// Below this rank the stronger fighter row applies.
constexpr int32_t kTopRanking = 12;
// Seconds between a granted match and the zone change, during which goStateDone is shown.
constexpr float kMatchedDelay = 1;

int64_t Tickets() {
    return CurrentPlayer().llPoint.At(PVP_TICKET);
}

// Hands out the shared record itself, so a reward state written through it is what later list and
// badge checks read. It is null without user data, which callers treat as no league and nothing to
// claim.
Shared<Struct::_PVP_DATA> OwnPvpData() {
    const auto& player = GameData::Inst()->UserData();
    return player ? player->PvpData : nullptr;
}

/// The state of a league's reward: none found counts as not reached.
int32_t RewardState(uint32_t rewardID) {
    const auto data = OwnPvpData();
    if (!data)
        return 0;
    // The reward list may hold null entries, so the pointer is tested before its id.
    const auto entry =
        data->PvpReward.Find([rewardID](const auto& reward) { return reward && reward->nID == rewardID; });
    return entry ? entry->eReward : 0;
}

// Reward id 0 marks a league without a reward and is refused before the lookup. State 2 is already
// claimed, so only 1 passes.
bool RewardClaimable(uint32_t rewardID) {
    return rewardID != 0 && RewardState(rewardID) == 1;
}

// Hides the picture when the id has no profile row, so that a reused row does not keep the former
// player's image.
void SetProfileImage(const Ref<Image>& image, uint32_t profileID) {
    const auto row = TableManager::instance().mTableProfile.Find(profileID);
    image->Object()->SetActive(row != nullptr);
    if (row)
        GameData::SetAtlasImage(image, "Profile", row->szImage);
}

void OpenPlayerSheet(int32_t playerID) {
    if (playerID != 0)
        UGUIManager::GetUI<InterPlayerDetail>()->Open(playerID);
}

std::string Grouped(int64_t value) {
    return Format("{0:#,0}", value);
}

} // namespace

// A row

void UIPvpProfile::SetRankData(PvpRankData entry, bool own) {
    // The own row takes level, league, points and guild from the account instead of the web reply,
    // and the profile picture further down. The entry was passed by value, so these overrides
    // never reach the ranking list; ranking, nickname and level2 stay as the reply gave them.
    if (own) {
        const auto& player = CurrentPlayer();
        entry.level = static_cast<int32_t>(player.llPoint.At(LEVEL));
        if (const auto data = player.PvpData) {
            entry.league = data->nLeague;
            entry.leaguepoint = data->nLeaguePoint;
        }
        // Without an own guild the zeroed flag and emblem make the check below hide the guild
        // name.
        if (!InterGuildMember::OwnGuildMark(entry.guildname, entry.guildflag, entry.guildemblem)) {
            entry.guildname.clear();
            entry.guildflag = 0;
            entry.guildemblem = 0;
        }
    }
    playerID = entry.playerid;
    txtRank->SetText(Localize("UI_Rangking7", entry.ranking));

    // Despite its name, oldranking is read as a signed change: 5 shows text 0 with "5", -3 shows
    // text 1 with "3", and 0 shows text 2 with whatever it already says.
    const int32_t variance = entry.oldranking > 0 ? 0 : entry.oldranking < 0 ? 1 : 2;
    for (size_t k = 0; k < txtRankVariance.size(); ++k)
        txtRankVariance[k]->Object()->Parent()->SetActive(static_cast<int32_t>(k) == variance);
    // The drop is widened to 64 bits before its sign is flipped, because the smallest int32 has no
    // positive counterpart.
    if (variance == 0)
        txtRankVariance[0]->SetText(Grouped(entry.oldranking));
    else if (variance == 1 && txtRankVariance.size() > 1)
        txtRankVariance[1]->SetText(Grouped(-int64_t{entry.oldranking}));

    auto& profiles = TableManager::instance().mTableProfile;
    // Both ids must be positive; a missing flag or emblem is enough to hide the guild name.
    if (entry.guildflag <= 0 || entry.guildemblem <= 0) {
        txtGuildName->Object()->SetActive(false);
    } else {
        txtGuildName->Object()->SetActive(true);
        txtGuildName->SetText(RichText::Literal(entry.guildname));
        if (const auto flag = profiles.Find(entry.guildflag))
            GameData::SetAtlasImage(imgGuildFlag, "Profile", flag->szImage);
        if (const auto emblem = profiles.Find(entry.guildemblem))
            GameData::SetAtlasImage(imgGuildEmblem, "Profile", emblem->szImage);
    }

    txtName->SetText(RichText::Literal(entry.nickname));
    txtPoint->SetText(Grouped(entry.leaguepoint));
    uiLevelInfo->SetLevel(entry.level, entry.level2);
    if (const auto league = TableManager::instance().mTablePvp.Find(entry.league))
        GameData::SetIcon(imgLeague, league->dwIcon);

    if (own)
        entry.profileid = static_cast<uint32_t>(CurrentPlayer().nProfileID);
    SetProfileImage(imgProfile, entry.profileid);
}

void UIPvpProfile::SetLeagueData(uint32_t id, Callback<uint32_t> claim, Callback<uint32_t> show) {
    // The scroll list reuses rows for other leagues, so the callbacks are bound again each time,
    // and OnClickReward passes on the ids stored in the row.
    retClickRequest = std::move(claim);
    retClickReward = std::move(show);
    const auto league = TableManager::instance().mTablePvp.Find(id);
    if (!league) {
        goRank->SetActive(false);
        goTier->SetActive(false);
        return;
    }
    leagueID = id;
    rewardID = league->dwLeague_Add_Reward1;
    goRank->SetActive(false);
    goTier->SetActive(true);
    GameData::SetIcon(imgTier, league->dwIcon);
    txtTier->SetText(league->LeagueName());
    txtLeaguePoint->SetText(Grouped(league->dwLeague_Point));
    // A league without a reward counts as state 2. The state is also the index into goState, so
    // state 1 leaves only goState[1] active.
    const int32_t state = rewardID == 0 ? 2 : RewardState(rewardID);
    for (size_t k = 0; k < goState.size(); ++k)
        goState[k]->SetActive(static_cast<int32_t>(k) == state);
}

// The two callbacks take different keys, the reward id for a claim and the league id for the
// popup. A click is dropped when its id is 0 or no callback is bound, as in a ranking row that
// never went through SetLeagueData.
void UIPvpProfile::OnClickReward(int32_t type) {
    if (type == 0 && rewardID != 0 && retClickRequest)
        retClickRequest(rewardID);
    else if (type == 1 && leagueID != 0 && retClickReward)
        retClickReward(leagueID);
}

void UIPvpProfile::OnDescription() {
    OpenPlayerSheet(playerID);
}

// The reward popup

void UIPvpRewardPopup::OnCreate() {
    // Both objects are templates that OnOpen clones; they stay hidden and each clone is activated
    // on its own.
    goBaseAbility->SetActive(false);
    goBaseItem->SetActive(false);
}

void UIPvpRewardPopup::OnOpen(uint32_t leagueID) {
    Object()->SetActive(true);
    // Lines from the previous opening are told apart by being active. The templates are also
    // skipped by identity, since destroying one would leave nothing to clone.
    for (const Ref<SceneObject>& layout : {goLayoutAbility, goLayoutItem})
        for (const Ref<SceneObject>& child : layout->Children())
            if (child->ActiveSelf() && child != goBaseAbility && child != goBaseItem)
                child->Destroy();

    auto& tables = TableManager::instance();
    const auto league = tables.mTablePvp.Find(leagueID);
    if (!league)
        return;
    for (int32_t k = 0; k < kAbilitiesPerSeason; ++k) {
        // A league row holds its abilities in blocks of four per season, and only the block of the
        // league's own season is listed: season 1 reads entries 0 to 3, season 2 entries 4 to 7. A
        // season of 0 gives negative indexes, which are skipped.
        const int64_t index = int64_t{league->dwSeason - 1} * kAbilitiesPerSeason + k;
        if (index < 0 || !league->dwAbility.Has(index))
            continue;
        const auto& ability = league->dwAbility[index];
        const auto order = TableHelper::FindAbilityOrder(ability.Index);
        if (!order)
            continue;
        const Ref<SceneObject> line = goBaseAbility->Instantiate(goLayoutAbility);
        line->SetActive(true);
        if (line->ChildCount() >= 2) {
            if (const auto name = line->Child(0)->GetComponent<Text>())
                name->SetText(order->AbilityName());
            if (const auto value = line->Child(1)->GetComponent<Text>())
                value->SetText(order->GetString(ability.count));
        }
    }
    const auto reward = tables.mTablePvpReward.Find(league->dwLeague_Add_Reward1);
    if (!reward)
        return;
    // The first entry with index 0 ends the reward, so anything filled in after it is not shown.
    for (const auto& entry : reward->Reward) {
        if (entry.dwIndex == 0)
            break;
        const Ref<SceneObject> slot = goBaseItem->Instantiate(goLayoutItem);
        slot->SetActive(true);
        if (const auto item = slot->GetComponent<ItemSlot>())
            item->SetTableCount(entry.dwIndex, entry.dwValue);
    }
}

void UIPvpRewardPopup::OnClose() {
    Object()->SetActive(false);
}

// A place on the podium

void InterPVP::UIProfileFlag::Clear() {
    // Leaves the place blank until a ranking arrives. The icon is disabled here, and SetRankData
    // enables it again once the league's row is found.
    txtName->SetText("");
    txtPoint->SetText("");
    imgLeague->SetEnabled(false);
}

void InterPVP::UIProfileFlag::SetRankData(const PvpRankData& entry) {
    txtName->SetText(RichText::Literal(entry.nickname));
    txtPoint->SetText(Grouped(entry.leaguepoint));
    if (const auto league = TableManager::instance().mTablePvp.Find(entry.league)) {
        imgLeague->SetEnabled(true);
        GameData::SetIcon(imgLeague, league->dwIcon);
    }
    // A place is refilled with each new ranking, so the old listener has to go first; otherwise
    // one click would open the sheets of earlier players too. The id is captured by value because
    // the entry is only borrowed for this call.
    btnDescription->click.RemoveAllListeners();
    btnDescription->click.AddListener([id = entry.playerid] { OpenPlayerSheet(id); });
}

// The lobby

void InterPVP::OnCreate() {
    // Each list uses one handler for both events, since a row is bound completely from its index
    // whether it is new or refreshed.
    uiContainerRanking->onResetData = Bind(this, &InterPVP::OnResetDataRanking);
    uiContainerRanking->onUpdateData = Bind(this, &InterPVP::OnResetDataRanking);
    uiContainerLeague->onResetData = Bind(this, &InterPVP::OnResetDataLeague);
    uiContainerLeague->onUpdateData = Bind(this, &InterPVP::OnResetDataLeague);
    uiPvpRewardPopup->Object()->SetActive(false);
    txtInfo->SetText(Localize("UI_PVP_string16", 10) + "\n" + Localize("UI_PVP_string17") + "\n");
    for (const Ref<UIProfileFlag>& place : uiProfileFlag)
        place->Clear();
    uiMyProfile->Object()->SetActive(false);

    // Groups the league ids by season, with season 1 under key 0. The table's order is kept within
    // a season, and the row indexes of the league list point into these vectors.
    for (const auto& row : TableManager::instance().mTablePvp.Values())
        if (row)
            listLeague[row->dwSeason - 1].push_back(row->dwID);

    matchCost = 1;
    if (!tglCost.empty())
        tglCost[0]->SetIsOnSilently(true);

    // Tab 0 is the ranking and tab i stands for season key i - 1, so tab 2 needs key 1. A season
    // without leagues hides its tab, which then gets no listener either.
    for (size_t i = 0; i < tglTab.size(); ++i) {
        const bool shown = i == 0 || listLeague.contains(static_cast<int32_t>(i) - 1);
        tglTab[i]->Object()->SetActive(shown);
        if (shown)
            tglTab[i]->changed.AddListener(
                [self = Ref(this), i](bool on) { self->OnClickTab(static_cast<int32_t>(i), on); });
    }
    InterBase::OnCreate();
}

void InterPVP::OnOpen() {
    InterBase::OnOpen();
    UpdateRanking();
    UpdateReward();
    txtTicket->SetText(Grouped(Tickets()));
    // A request still unanswered from an earlier opening would otherwise leave its flag set and
    // block every new one.
    sendRequestReward = false;
    sendRequestMatch = false;
    // Back to idle; the wait argument matters only for state 1.
    SetMatchState(0, 2);
    const auto info = GameData::Inst()->PvpInfo();
    tglAuto->SetIsOnSilently(info && info->bAutoPvp);
    if (!tglTab.empty())
        tglTab[0]->SetIsOn(true);
    UpdateCost();
}

void InterPVP::OnClose() {
    // Only an idle lobby falls back to a cost of 1. When it closes because a match was found, a
    // cost of 3 or 5 is kept, so that AutoMatching can repeat it on the return.
    if (matchState == 0) {
        matchCost = 1;
        if (!tglCost.empty())
            tglCost[0]->SetIsOnSilently(true);
    }
    InterBase::OnClose();
    // Ends a pending WaitThenRequest, so a closed lobby does not go on to ask for a match.
    StopAllTasks();
    BadgeManager::InstanceCheck("InterPVP.BadgeCheckPVPReward");
}

// Reached through the name "InterPVP.BadgeCheckPVPReward", so a rename must also cover the
// InstanceCheck calls and the REFLECT list. One claimable reward in any season is enough.
bool InterPVP::BadgeCheckPVPReward(const BadgeManager::Arguments&) {
    const auto data = OwnPvpData();
    return data &&
           std::ranges::any_of(data->PvpReward, [](const auto& reward) { return reward && reward->eReward == 1; });
}

// The ranking

void InterPVP::UpdateRanking() {
    const Network::WebBody body{{"playerid", GameData::Inst()->playerID}};
    // The reply can arrive after the panel is gone, hence the test of self. A failed request
    // leaves the ranking shown last in place.
    Network::Leaderboard::instance()->Request(
        "loadpvpranking", body,
        [self = Ref(this)](Network::WebOutcome outcome, const Network::WebReply& reply) {
            if (outcome != Network::WebOutcome::OK || !self)
                return;
            self->OnRanking(reply.As<PvpRankData>(), reply.Int("seq_id"),
                            reply.Read<SharedList<PvpRankData>>("rankingdata").value_or(SharedList<PvpRankData>()));
        },
        {{"rankingdata", kMostRankingRows}});
}

void InterPVP::OnRanking(const std::optional<PvpRankData>& own, int32_t seq, SharedList<PvpRankData> entries) {
    // Applied before the sequence check, so the own row is refreshed even when the ranking itself
    // has not changed.
    if (own) {
        uiMyProfile->SetRankData(*own, true);
        uiMyProfile->Object()->SetActive(true);
    }
    // The same nonzero number means the list is already shown and only scrolls back to the top. A
    // number of 0 never matches, so such a reply always rebuilds the list.
    if (seq != 0 && seq == lastSeqID) {
        uiContainerRanking->ScrollTo(0);
        return;
    }
    lastSeqID = seq;
    listRankData = std::move(entries);
    // Ten entries leave seven rows below the podium, while two entries leave none instead of -1.
    const int32_t count = std::max(listRankData.Count() - kPodium, 0);
    // With an unchanged row count it is enough to rebind the rows; SetItemCount is kept for a new
    // length.
    if (count == countRankData) {
        uiContainerRanking->UpdateItem();
    } else {
        uiContainerRanking->SetItemCount(count, 0);
        countRankData = count;
    }
    uiContainerRanking->ScrollTo(0);
    for (int32_t index = 0; index < kPodium && index < listRankData.Count(); ++index)
        if (static_cast<size_t>(index) < uiProfileFlag.size())
            uiProfileFlag[index]->SetRankData(listRankData[index]);
}

// Row 0 is entry 3, the fourth player. With ten entries, rows 0 to 6 are filled and row 7 would
// need entry 10, so it hides.
void InterPVP::OnResetDataRanking(int32_t index, const Ref<SceneObject>& row) {
    if (!row)
        return;
    // The list also passes the slots past its end: those rows hide.
    if (index < 0 || !listRankData.Has(int64_t{index} + kPodium)) {
        row->SetActive(false);
        return;
    }
    const auto profile = row->GetComponent<UIPvpProfile>();
    if (!profile)
        return;
    row->SetActive(true);
    profile->SetRankData(listRankData[index + kPodium], false);
}

// The leagues

void InterPVP::OnClickTab(int32_t index, bool on) {
    // The toggle reports being switched off as well; only the tab that is switched on has work to
    // do.
    if (!on)
        return;
    if (index == 0) {
        uiContainerRanking->ScrollTo(0);
        return;
    }
    selectedLeague = index - 1;
    const auto season = listLeague.find(selectedLeague);
    if (season == listLeague.end())
        return;
    const auto data = OwnPvpData();
    const uint32_t own = data ? data->nLeague : 0;
    auto& leagues = TableManager::instance().mTablePvp;
    const std::vector<uint32_t>& ids = season->second;
    // Picks the row to open at: the first league that has a reward to claim or is the player's
    // own. Failing both, it is the last one with a smaller id. With ids 1 to 5, own league 3 and
    // nothing to claim that is index 2; with own league 8 it is index 4, the season's end.
    int32_t first = -1;
    int32_t lastBelow = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto league = leagues.Find(ids[i]);
        if (!league)
            continue;
        if (RewardClaimable(league->dwLeague_Add_Reward1) || league->dwID == own) {
            first = static_cast<int32_t>(i);
            break;
        }
        if (league->dwID < own)
            lastBelow = static_cast<int32_t>(i);
    }
    if (first < 0)
        first = lastBelow;
    uiContainerLeague->SetItemCount(static_cast<int32_t>(ids.size()), first);
    uiContainerLeague->ScrollTo(first);
}

void InterPVP::OnResetDataLeague(int32_t index, const Ref<SceneObject>& row) {
    if (!row)
        return;
    const auto season = listLeague.find(selectedLeague);
    if (season == listLeague.end() || index < 0 || static_cast<size_t>(index) >= season->second.size())
        return;
    const auto profile = row->GetComponent<UIPvpProfile>();
    if (!profile)
        return;
    row->SetActive(true);
    profile->SetLeagueData(season->second[index], Bind(this, &InterPVP::SendRequestReward),
                           Bind(this, &InterPVP::ShowRewardPopup));
}

void InterPVP::ShowRewardPopup(uint32_t leagueID) {
    uiPvpRewardPopup->OnOpen(leagueID);
}

void InterPVP::SendRequestReward(uint32_t rewardID) {
    // One claim at a time: further clicks are ignored until the reply clears the flag, which it
    // does on failure too, so the player can try again.
    if (sendRequestReward)
        return;
    sendRequestReward = true;
    Network::Packets().Send_PvpReward(HandleReply([self = Ref(this)](const Packet::_PACKET_RESPONSE_PVP_REWARD& reply) {
                                          if (self)
                                              self->sendRequestReward = false;
                                          if (reply.nReturnCode <= 0)
                                              return;
                                          // Done before the second test of self, so the new state
                                          // and the badge are right even if the lobby has gone.
                                          if (const auto data = OwnPvpData())
                                              if (const auto entry = data->PvpReward.Find([&](const auto& reward) {
                                                      // The reply's nLeague is matched against the
                                                      // reward's id, not against a league id.
                                                      return reward && reward->nID == reply.nLeague;
                                                  }))
                                                  entry->eReward = reply.eReward;
                                          BadgeManager::InstanceCheck("InterPVP.BadgeCheckPVPReward");
                                          if (!self)
                                              return;
                                          // Runs the tab's selection again, which rebinds the rows
                                          // with the new state and moves on to the next claimable
                                          // league or the player's own.
                                          self->OnClickTab(self->selectedLeague + 1, true);
                                          self->UpdateReward();
                                      }),
                                      rewardID);
}

void InterPVP::UpdateReward() {
    std::vector<bool> flags(goMarkNew.size(), false);
    if (const auto data = OwnPvpData()) {
        auto& leagues = TableManager::instance().mTablePvp;
        for (const auto& reward : data->PvpReward) {
            if (!reward || reward->eReward != 1)
                continue;
            // Looks for a reward's league at the row one above the reward's id, so reward 7 is
            // expected in league 8. The row must name that same reward, or no mark is set for it.
            const auto league = leagues.Find(int64_t{reward->nID} + 1);
            if (!league || league->dwLeague_Add_Reward1 != reward->nID)
                continue;
            const int32_t mark = league->dwSeason - 1;
            if (mark >= 0 && static_cast<size_t>(mark) < flags.size())
                flags[mark] = true;
        }
    }
    for (size_t i = 0; i < goMarkNew.size(); ++i)
        goMarkNew[i]->SetActive(flags[i]);
}

// The match

void InterPVP::OnClickCost0(bool on) {
    if (on)
        OnClickCost(0);
}

void InterPVP::OnClickCost1(bool on) {
    if (on)
        OnClickCost(1);
}

void InterPVP::OnClickCost2(bool on) {
    if (on)
        OnClickCost(2);
}

void InterPVP::OnClickCost(int32_t index) {
    // Turns the toggles 0, 1 and 2 into costs of 1, 3 and 5 tickets.
    matchCost = index * 2 + 1;
    UpdateCost();
}

void InterPVP::UpdateCost() {
    txtCost->SetText(Grouped(matchCost));
    // Must run after each change of the cost or the tickets, because the button does not follow
    // them by itself.
    btnStart->SetInteractable(Tickets() >= matchCost);
}

// Stores the state, switches the controls to match and starts the work that belongs to it. State 1
// waits and then enters 2, which sends the request; the reply leads to 3 or back to 0. The start
// button and the cost toggles work only in state 0, so the cost cannot change under a running
// match.
void InterPVP::SetMatchState(int32_t state, float wait) {
    matchState = state;
    btnStart->Object()->SetActive(state == 0);
    for (const Ref<Toggle>& toggle : tglCost)
        toggle->SetInteractable(state == 0);
    goStateMatch->SetActive(state == 1 || state == 2);
    goStateDone->SetActive(state == 3);
    switch (state) {
    case 1: StartTask(WaitThenRequest(wait)); break;
    case 2: SendPvpMatch(); break;
    case 3:
        // The zone changes even if the lobby has closed meanwhile.
        CoroutineAgent::DelaySecondsRoutine(
            [] {
                if (StageManager::Inst)
                    StageManager::Inst->StageChange(kArenaZone);
            },
            kMatchedDelay);
        break;
    default: break;
    }
}

// Stopping the panel's tasks during the wait means the request is never sent.
Task InterPVP::WaitThenRequest(float wait) {
    co_await Seconds{wait};
    SetMatchState(2, 2);
}

void InterPVP::OnClickMatchStart() {
    if (InterDungeonList::RefuseInRaidParty())
        return;
    // Checked again here, as the tickets may have changed since the button was last updated, and a
    // match already under way must not be started twice.
    if (Tickets() < matchCost || matchState != 0)
        return;
    if (!InterDungeonList::FirstDungeonOpen(ZONETYPE_1VS1_PVP)) {
        SetMatchState(1, 2);
        return;
    }
    // The match starts only once the player accepts the current skills or the editor calls back.
    // Both answers come later, so each tests whether the panel still exists.
    InterDungeonList::EquipSkillMessageBox([self = Ref(this)](bool asItIs) {
        if (!self)
            return;
        if (asItIs) {
            self->SetMatchState(1, 2);
        } else if (const auto editor = UGUIManager::GetUI<InterSkillSetting>()) {
            editor->Open(ZONETYPE_1VS1_PVP, [self] {
                if (self)
                    self->SetMatchState(1, 2);
            });
        }
    });
}

namespace {

/// What the match gives, mixed into the seed of the duel's own numbers.
uint64_t DuelSeed(const Packet::_PACKET_RESPONSE_PVP_MATCH& reply) {
    // Each part is mixed into the seed and stirred by one generator step before the next, so the
    // order of the parts counts. The same reply always yields the same seed.
    uint64_t seed = reply.playerid;
    for (const int64_t part : {int64_t{reply.myranking}, int64_t{reply.myleaguepoint}, int64_t{reply.leaguepoint},
                               reply.llTicket, int64_t{reply.nProfileID}})
        seed = RandomStream(seed ^ static_cast<uint64_t>(part)).Next();
    return seed;
}

/// The opponent and both fighters' stats for the match that the reply grants.
void StoreMatch(const Packet::_PACKET_RESPONSE_PVP_MATCH& reply) {
    const Ref<GameData> game = GameData::Inst();
    if (!game->PvpInfo())
        game->SetPvpInfo(MakeShared<Struct::_PVP_INFO>());
    const auto info = game->PvpInfo();
    info->targetInfo = reply.GetPlayerData();
    info->duelRandom = MakeShared<RandomStream>(DuelSeed(reply));
    // Makes the duel's stream the current one while the stats are worked out and puts the former
    // back at the end. A return in between would leave the duel's stream in use for everything
    // else.
    const Shared<RandomStream> before = Random::Use(info->duelRandom);
    // Ranking 11 still takes row 1, ranking 12 takes row 2.
    const auto fighter = TableManager::instance().mTablePvpPlayer.Find(reply.myranking < kTopRanking ? 1 : 2);
    const Ref<EntityMyself> myself = EntityManager::FindMyself();
    if (fighter) {
        info->skillDownValue = fighter->fSkillDownValue;
        if (info->targetInfo)
            fighter->GetLastAbility(info->targetInfo->LastAbility, true);
        if (myself)
            fighter->GetLastAbility(myself->SubstituteAbility, false);
    } else {
        // Without a fighter row the factor is 1 and any substitute stats of an earlier match are
        // dropped.
        info->skillDownValue = 1;
        if (myself)
            myself->SubstituteAbility = nullptr;
    }
    Random::Use(before);
}

} // namespace

void InterPVP::SendPvpMatch() {
    // The flag holds until the reply, or until the lobby opens again, so only one request is out
    // at a time.
    if (sendRequestMatch)
        return;
    sendRequestMatch = true;
    Network::Packets().Send_PvpMatch(HandleReply([self = Ref(this)](const Packet::_PACKET_RESPONSE_PVP_MATCH& reply) {
                                         // The tickets are the reply's, whatever its code.
                                         GameData::Inst()->UserData()->llPoint.TrySet(PVP_TICKET, reply.llTicket);
                                         if (reply.nReturnCode >= 1) {
                                             // The lock and the match data come before the test of
                                             // self, because the zone change goes ahead without
                                             // the lobby.
                                             if (StageManager::Inst)
                                                 StageManager::Inst->StageChangeLock(kArenaZone);
                                             StoreMatch(reply);
                                         }
                                         if (!self)
                                             return;
                                         self->sendRequestMatch = false;
                                         self->txtTicket->SetText(Grouped(reply.llTicket));
                                         // A refused match returns to idle, which brings the start
                                         // button back; UpdateCost then checks it against the new
                                         // ticket count.
                                         self->SetMatchState(reply.nReturnCode >= 1 ? 3 : 0, 2);
                                         self->UpdateCost();
                                     }),
                                     matchCost);
}

void InterPVP::OnClickAuto(bool on) {
    if (on && Tickets() <= 0) {
        // Set silently, so that switching the toggle back does not call this handler again.
        tglAuto->SetIsOnSilently(false);
        InterAttention::Set(Localize("IG_string_szText_445"));
        return;
    }
    const Ref<GameData> game = GameData::Inst();
    if (!game->PvpInfo())
        game->SetPvpInfo(MakeShared<Struct::_PVP_INFO>());
    game->PvpInfo()->bAutoPvp = on;
    // Only the wait can be called off. Once the request is out, switching auto off leaves that
    // match running and affects just the following ones.
    if (!on && matchState == 1) {
        StopAllTasks();
        SetMatchState(0, 2);
    }
}

void InterPVP::AutoMatching() {
    const auto info = GameData::Inst()->PvpInfo();
    if (!info || !info->bAutoPvp) {
        tglAuto->SetIsOnSilently(false);
        return;
    }
    // Compares with the kept cost: 2 tickets at a cost of 3 end the auto mode with a notice.
    // Otherwise the next request follows after a wait of 3 seconds, in which the toggle can still
    // stop it.
    if (Tickets() < matchCost) {
        info->bAutoPvp = false;
        InterAttention::Set(Localize("IG_string_szText_445"));
    } else {
        SetMatchState(1, 3);
    }
    tglAuto->SetIsOnSilently(info->bAutoPvp);
}

// The other buttons

void InterPVP::OnClickAbility() {
    const auto data = OwnPvpData();
    // Without arena data the abilities of league 1 are shown. Unlike the reward popup, this adds
    // up all entries of the row, not just one season's block.
    const auto league = TableManager::instance().mTablePvp.Find(data ? data->nLeague : 1u);
    InterTakeAbility::Abilities sums;
    if (league)
        for (const auto& ability : league->dwAbility)
            if (ability.Index != 0)
                sums.Add(ability.Index, ability.count);
    InterTakeAbility::SetData(sums, Localize("UI_PVP_string21"), Ref<InterBase>(this));
}

void InterPVP::OnClickSkill() {
    if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
        editor->Open(ZONETYPE_1VS1_PVP);
}

void InterPVP::OnClickHelp() {
    ShowHelpPopup("UI_PVP_string23");
}

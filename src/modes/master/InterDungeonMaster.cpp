/*
 * Runs the dungeon master window and the season record behind it. OnOpen finds the current and
 * next schedule and refreshes the panels, then asks for the party list; PartyListLoaded takes the
 * player's party, state and team rules from the answer and redraws. OnUpdate keeps the countdown
 * going and opens the window afresh when a season ends or starts. Schedule, party state and
 * registration flag are static, so pushes and penalty lookups work without an open window, and
 * they have to be cleared by hand.
 */
#include "modes/master/InterDungeonMaster.h"

#include "battle/hud/InterInGame.h"
#include "battle/stage/StageManager.h"
#include "core/GameUtils.h"
#include "economy/wallet/InterCoinExchange.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/base/StableSort.h"
#include "engine/time/Time.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "inventory/InterInventory.h"
#include "modes/dungeons/InterDungeonList.h"
#include "modes/master/UIDungeonInfo.h"
#include "modes/master/UIDungeonMasterRank.h"
#include "modes/master/UIDungeonMasterReward.h"
#include "net/PacketManager.h"
#include "protocol/ErrorCode.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/DungeonMasterPackets.h"
#include "protocol/state/contents/DungeonData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ContestRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/hints/HelpPopup.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

DEFINE_TYPE(InterDungeonMaster);

namespace {

// These are positions in goState, so the panels must be listed there in this order.
constexpr size_t kPanelRegist = 0;
constexpr size_t kPanelReady = 1;
constexpr size_t kPanelParty = 2;
constexpr size_t kPanelClosing = 3;
constexpr size_t kPanelNoSeason = 4;
/// The season's end is shown as closing for this long before the window looks for the next one.
constexpr double kClosingSeconds = 10;

Shared<Struct::_USER_DATA> Player() {
    return GameData::Inst()->UserData();
}

// 0 stands for no party, and also for no player data yet.
int32_t PartyID() {
    const auto player = Player();
    return player ? player->nDunGeonMasterPartyID : 0;
}

DateTime Now() {
    return GameData::Inst()->GetServerDateTimeNow();
}

// Counts in tenths of a second on the unscaled clock, so a paused or slowed game does not hold up
// the countdown.
int32_t TenthsNow() {
    return static_cast<int32_t>(Time::Unscaled() * 10);
}

} // namespace

// The season's record

void InterDungeonMaster::Clear() {
    // Leaves requestRegistMatch alone; OnSeasonChanged and OnDestroy reset it themselves.
    eState = Zelqor::Enum::eDUNGEON_MASTER_PARTY_STATE_REGIST;
    nPartyMemberCount = 0;
    SetPartyInfos({});
    tblSchedule = nullptr;
    skillDownValue = 1;
    tblTeam = nullptr;
    tblRaid2Player = nullptr;
}

void InterDungeonMaster::SetLastAbility(const SharedList<std::string>& ability) {
    // The abilities are kept on the player's own entry, so without one they are dropped.
    if (MyPartyInfo)
        MyPartyInfo->dungeonmasterlastability = ability;
}

void InterDungeonMaster::OnSeasonChanged() {
    Clear();
    // A registration of the old season, sent or accepted, must not hold back the next one.
    requestRegistMatch = 0;
    // Opening again looks up the schedule of the new season, which Clear has just emptied.
    if (const auto window = UGUIManager::GetOpened<InterDungeonMaster>())
        window->OnOpen();
}

void InterDungeonMaster::SetPartyInfos(PartyList infos) {
    partyInfos = std::move(infos);
    // Reset first, so that an empty list or missing player data leaves no entry of the former list
    // behind.
    MyPartyInfo = nullptr;
    if (!partyInfos)
        return;
    // The ranked first, by ranking; the unranked after them, in no particular order.
    const auto order = [](const auto& entry) {
        // A missing entry counts as unranked. Rankings 3, 0, 1 become the pairs (0,3), (1,0),
        // (0,1) and sort to 1, 3, 0.
        const int32_t ranking = entry ? entry->ranking : 0;
        return ranking > 0 ? std::pair{0, ranking} : std::pair{1, 0};
    };
    StableSort(partyInfos, [&order](const auto& a, const auto& b) { return order(a) < order(b); });
    if (const auto& player = GameData::Inst()->UserData())
        MyPartyInfo = Zelqor::Extensions_Struct::FindMemberID(partyInfos, static_cast<int32_t>(player->dwPlayerID));
}

bool InterDungeonMaster::BadgeStateChange(const BadgeManager::Arguments&) {
    return false;
}

// Gives the factor for a seasonal item: full value in its own season, otherwise the party's rule
// if one is loaded, and the table's default failing that.
float InterDungeonMaster::GetItemPenalty(int32_t itemid) {
    // Drops the last digit of the item ID and takes the three before it: 4012345 gives 401234 and
    // then season 234.
    const int32_t season = (itemid / 10) % 1000;
    if (tblSchedule) {
        if (season == static_cast<int32_t>(tblSchedule->dwID))
            return 1.0f;
        if (tblRaid2Player)
            return tblRaid2Player->fGameAbilityValue;
    }
    // 1.0 marks the default as not loaded yet. The first row of the table supplies it, or 0.3 if
    // the table is empty, and later calls reuse it.
    if (defaultPenaltyRate == 1.0f) {
        const auto first = TableManager::instance().mTableRaid2Player.Values().Find([](const auto&) { return true; });
        defaultPenaltyRate = first ? first->fGameAbilityValue : 0.3f;
    }
    return defaultPenaltyRate;
}

void InterDungeonMaster::Send_DungeonMasterRegistMatch(uint32_t nZoneID, Callback<> response) {
    // Holds back a second registration. After a success the flag stays set until the season
    // changes or the window is destroyed; the push for the match's end moves it from 1 to 2.
    if (requestRegistMatch != 0)
        return;
    requestRegistMatch = 1;
    // Notes the connection that the request went out on, to tell a late reply from one that
    // belongs to the present connection.
    const auto listener = [response, connection = Network::Packets().ConnectionNumber()](
                              const _PACKET_RESPONSE_DUNGEON_MASTER_REGIST_MATCH& reply) -> int32_t {
        // After a reconnect this reply no longer counts, so neither the state nor the flag is
        // touched.
        if (connection != Network::Packets().ConnectionNumber())
            return reply.nReturnCode;
        if (reply.nReturnCode > 0) {
            // Set before the callback runs, because UpdateState reads it there to show the ready
            // panel.
            eState = eDUNGEON_MASTER_PARTY_STATE_READY;
            Extensions_Packet::UpdatePoint(Player(), RED_DIAMOND, reply.RED_DIAMOND);
            InterInGame::RefreshPoints();
            if (response)
                response();
            return reply.nReturnCode;
        }
        // A refused registration frees the flag, so the player may try again.
        requestRegistMatch = 0;
        if (reply.nReturnCode == ErrorCode::ERROR_NEED_DUNGEON_MASTER_TICKET) {
            InterAttention::Set(Localize("IG_string_szText_445"), true);
            return 0;
        }
        UIPlayerInfo::ErrorSign(1);
        return reply.nReturnCode;
    };
    Network::Packets().Send_DungeonMasterRegistMatch(listener, nZoneID);
}

// The window

void InterDungeonMaster::OnOpen() {
    // Also serves as the full reload when a season ends, starts or changes, so it must work on a
    // window that is already open.
    InterBase::OnOpen();
    tblTeam = nullptr;
    std::tie(tblSchedule, tblScheduleNext) = TableHelper::FindRaid2Schedule();
    // Without a current season the texts and the ranking are emptied, so that nothing of the last
    // one stays on show.
    if (tblSchedule) {
        textTitle->SetText(tblSchedule->Title());
        uiDungeonInfo->Object()->SetActive(true);
        uiDungeonInfo->SetTable(tblSchedule->dwID, tblSchedule->dwDungeonIndex);
    } else {
        textTitle->SetText(Localize("UI_InterDungeonList2_01"));
        textRemainTime->SetText({});
        textMemberCount->SetText({});
        uiDungeonMasterRank->Clear();
        uiDungeonInfo->Object()->SetActive(false);
        btnReward->SetInteractable(false);
    }
    UpdateRemainTime();
    UpdateState();
    UpdatePartyList();
    InterInventory::Send_InventoryInfo();
    // Only a linked wallet is asked: opening the contest must not prompt a log-in into the partner wallet.
    if (const auto wallet = WalletDeepLinkMng::instance(); wallet && !WalletDeepLinkMng::EMAIL.empty())
        wallet->GetNFTItems([] { BadgeManager::InstanceCheck(InterCoinExchange::kBadgeNftItems); });
}

void InterDungeonMaster::OnClose() {
    InterBase::OnClose();
    // The method is named by a string here, so renaming it means changing this text as well.
    BadgeManager::InstanceCheckMethodName("InterDungeonMaster.BadgeStateChange");
}

void InterDungeonMaster::OnDestroy() {
    // The record is static and would outlive the window, leaving old parties and tables for the
    // next one.
    Clear();
    requestRegistMatch = 0;
    InterBase::OnDestroy();
}

void InterDungeonMaster::OnFocus(bool focused) {
    InterBase::OnFocus(focused);
    // Back from the partner wallet: its balance of the partner token is the record's, once the partner has told one.
    if (focused && WalletDeepLinkMng::_balanceKnown && Object()->ActiveInHierarchy())
        if (const auto player = Player())
            Extensions_Packet::UpdatePoint(player, ANCIENT_ESSENCE, WalletDeepLinkMng::_amountToken);
}

void InterDungeonMaster::OnUpdate() {
    const int32_t now = TenthsNow();
    // Between seasons the next schedule is checked once a second, when the tenths pass a full ten,
    // such as from 129 to 130.
    if (!tblSchedule && tblScheduleNext && now / 10 != lastTime / 10) {
        if (tblScheduleNext->IsGoingOn(Now())) {
            // Set before the early return, so that the same second does not trigger the check
            // again.
            lastTime = now;
            OnOpen();
            return;
        }
    }
    // Limits the countdown below to ten refreshes a second, whatever the frame rate.
    if (now == lastTime)
        return;
    lastTime = now;
    if (tblSchedule)
        UpdateRemainTime();
}

void InterDungeonMaster::UpdateRemainTime() {
    if (!tblSchedule)
        return;
    const double seconds = tblSchedule->RemainTime(Now()).TotalSeconds();
    // Time left shows the countdown. From 0 down to just above -10 seconds the closing panel is
    // shown, and from -10 on the window is opened afresh to find the next season.
    if (seconds > 0) {
        textRemainTime->SetText(TableHelper::GetStringTimeSpan(tblSchedule->RemainTime(Now()), false, true));
        GameUtils::SetActive(goState.at(kPanelClosing), false);
    } else if (seconds > -kClosingSeconds) {
        textRemainTime->SetText({});
        GameUtils::SetActive(goState.at(kPanelClosing), true);
    } else {
        OnOpen();
    }
}

void InterDungeonMaster::ShowStatePanel(size_t index) {
    // A window with fewer panels simply shows none for this state.
    if (index < goState.size())
        GameUtils::SetActive(goState[index], true);
}

void InterDungeonMaster::UpdateState() {
    // This hides the closing panel too; while a season is closing, UpdateRemainTime shows it again
    // at the next tenth.
    for (const Ref<SceneObject>& panel : goState)
        GameUtils::SetActive(panel, false);
    if (!tblSchedule) {
        ShowStatePanel(kPanelNoSeason);
        return;
    }
    // With a party ID but no entry loaded yet, no panel is shown until the party list arrives.
    if (PartyID() != 0) {
        if (MyPartyInfo)
            ShowStatePanel(kPanelParty);
        return;
    }
    if (eState == eDUNGEON_MASTER_PARTY_STATE_REGIST)
        ShowStatePanel(kPanelRegist);
    else if (eState == eDUNGEON_MASTER_PARTY_STATE_READY)
        ShowStatePanel(kPanelReady);
    // Reached only without a party, when there is no ranking of one to show.
    uiDungeonMasterRank->Clear();
}

void InterDungeonMaster::UpdatePartyList() {
    // While a registration is on its way or waiting for its match, the list is not asked for.
    if (!tblSchedule || requestRegistMatch == 1)
        return;
    uiDungeonMasterRank->UpdatePartyList(Bind(this, &InterDungeonMaster::PartyListLoaded));
}

// Takes the loaded list into the record. The party ID, the state and the team rule must be set
// before the refreshes at the end, which read them.
void InterDungeonMaster::PartyListLoaded() {
    tblRaid2Player = nullptr;
    tblTeam = nullptr;
    const auto player = Player();
    if (MyPartyInfo) {
        if (player)
            player->nDunGeonMasterPartyID = MyPartyInfo->dungeonmasterpartyseqid;
        const int32_t state = MyPartyInfo->state;
        // A state outside the known range falls back to registration instead of being cast to an
        // unknown value.
        eState = state >= eDUNGEON_MASTER_PARTY_STATE_REGIST && state <= eDUNGEON_MASTER_PARTY_STATE_BOT_COMPLETE
                     ? static_cast<eDUNGEON_MASTER_PARTY_STATE>(state)
                     : eDUNGEON_MASTER_PARTY_STATE_REGIST;
        const bool ranked = MyPartyInfo->ranking != 0 && MyPartyInfo->zoneid != 0;
        // A ranked party that has cleared a zone is shown the one after it; 0 stands for no such
        // progress.
        uiDungeonInfo->ReloadData(ranked ? MyPartyInfo->zoneid + 1 : 0);
        if (MyPartyInfo->groupid) {
            auto& tables = TableManager::instance();
            // Every party plays by the first team rule.
            tblTeam = tables.mTableRaid2TeamCreate.Find(1);
            if (tblTeam) {
                // The team rule names the player rule, which gives the item penalty and the skill
                // factor. If either row is missing, skillDownValue keeps its former value.
                tblRaid2Player = tables.mTableRaid2Player.Find(static_cast<uint32_t>(tblTeam->dwRaidPlayerAbilityID));
                if (tblRaid2Player)
                    skillDownValue = tblRaid2Player->fSkillDownValue;
            }
        }
    } else {
        // The player is in no listed party, so the stored ID is dropped and UpdateState offers
        // registration again.
        if (player)
            player->nDunGeonMasterPartyID = 0;
        eState = eDUNGEON_MASTER_PARTY_STATE_REGIST;
        uiDungeonInfo->ReloadData(0);
    }
    btnReward->SetInteractable(tblTeam != nullptr);
    UpdateMemberCount();
    UpdateState();
}

void InterDungeonMaster::UpdateMemberCount() {
    // Outside a party the number comes from the last push. Inside one the entries with a nickname
    // are counted: five entries with two unnamed and a limit of 5 show "3/5".
    int32_t count = nPartyMemberCount;
    if (PartyID() != 0) {
        count = 0;
        for (const auto& entry : PartyInfos())
            if (entry && !entry->nickname.empty())
                ++count;
    }
    textMemberCount->SetText(tblTeam ? Format("{0}/{1}", count, tblTeam->dwTeamMemberMax) : Format("{0}", count));
}

void InterDungeonMaster::EnterZone() {
    if (!tblSchedule)
        return;
    uint32_t zone = tblSchedule->dwDungeonIndex;
    // A party without a ranking starts at the season's first dungeon; a ranked one goes to the
    // dungeon that follows its last zone.
    if (MyPartyInfo && MyPartyInfo->ranking != 0)
        zone = uiDungeonInfo->GetNextDungeonID(MyPartyInfo->zoneid);
    if (StageManager::Inst)
        StageManager::Inst->StageChange(zone);
    OnClose();
}

// The buttons

void InterDungeonMaster::OnHelp() {
    ShowHelpPopup("UI_InterDungeon_011");
}

void InterDungeonMaster::OnObjective() {
    ShowHelpPopup("UI_InterDungeon_010");
}

void InterDungeonMaster::OnTrophy() {
    UGUIManager::Open("InterTrophy");
}

void InterDungeonMaster::OnReward() {
    uiDungeonMasterReward->OnOpen(tblTeam, PartyInfos().Count());
}

void InterDungeonMaster::OnSkill() {
    if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
        editor->Open(ZONETYPE_DUNGEONMASTER);
}

void InterDungeonMaster::OnTicket() {
    // A player who already has a party cannot register again.
    if (!tblSchedule || PartyID() != 0)
        return;
    Send_DungeonMasterRegistMatch(tblSchedule->dwDungeonIndex, Bind(this, &InterDungeonMaster::UpdateState));
}

void InterDungeonMaster::OnBattleStart() {
    if (InterDungeonList::RefuseInRaidParty())
        return;
    // The battle needs the season, the team and player rules, the own entry and its last
    // abilities. They arrive at different times, so until all are there a message is shown
    // instead.
    if (!tblSchedule || !tblTeam || !tblRaid2Player || !MyPartyInfo || !MyPartyInfo->dungeonmasterlastability) {
        MessageBox::Set(Localize("UI_InterDungeon_002"));
        return;
    }
    if (tblSchedule->CheckTrophy()) {
        // Holds a reference and checks it when run, because the window may be gone by the time the
        // player has answered or left the skill editor.
        const auto enter = [window = Ref(this)] {
            if (window)
                window->EnterZone();
        };
        // Unless this is a first opening, the battle starts at once; otherwise the player may
        // first set up skills, and the editor is handed the same step to carry on with.
        if (!InterDungeonList::FirstDungeonOpen(ZONETYPE_DUNGEONMASTER)) {
            enter();
            return;
        }
        InterDungeonList::EquipSkillMessageBox([enter](bool asItIs) {
            if (asItIs)
                enter();
            else if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
                editor->Open(ZONETYPE_DUNGEONMASTER, enter);
        });
        OnClose();
        return;
    }
    // Without the trophy, a wallet that holds the matching item leads to the exchange tab;
    // otherwise a message offers the shop.
    const auto wallet = WalletDeepLinkMng::instance();
    if (wallet && wallet->FindNFTItem(tblSchedule->dwTrophy)) {
        if (const auto exchange = UGUIManager::GetUI<InterCoinExchange>())
            exchange->OnOpenTab(InterCoinExchange::kNftTab);
        return;
    }
    MessageBox::Set(
        Localize("UI_NFT_11"),
        [](bool ok) {
            // The shop opens only on OK, and the wallet is looked up again since the answer comes
            // later.
            if (const auto shop = WalletDeepLinkMng::instance(); ok && shop)
                shop->nftShopLink();
        },
        0, MessageBox::BS_OKCANCEL, Localize("UI_message_1"));
}

void InterDungeonMaster::OnOffSeason() {
    MessageBox::Set(Localize("UI_InterDungeon_001"));
}

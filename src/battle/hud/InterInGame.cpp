/*
 * Fills the hub's displays from GameData, StageManager and CameraManager. OnStart() sets
 * everything up once and starts the features that need a running hub; after that there is no
 * update per frame, so whoever changes the data has to call the matching method. The static entry
 * points go through Find() and do nothing without a hub. Toggles are set silently wherever the
 * display merely follows a state.
 */
#include "battle/hud/InterInGame.h"

#include "battle/camera/CameraManager.h"
#include "battle/hud/bars/DamageBar.h"
#include "battle/hud/bars/UIExpBar.h"
#include "battle/hud/bars/UIMoneyInfo.h"
#include "battle/hud/bars/UIWaveBar.h"
#include "battle/hud/notices/UIItemGetToast.h"
#include "battle/hud/notices/UINotice.h"
#include "battle/hud/popups/InterPickPower.h"
#include "battle/stage/StageManager.h"
#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "devtools/command/DevConsole.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/ToggleGroup.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/cards/UIGoldCardExpansion.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/UserData.h"
#include "quests/slot/UIMainQuestSlot.h"
#include "social/chat/InterChatting.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "social/guild/ranking/UIGuildRanking.h"
#include "social/guild/shop/UIGuildBuff.h"
#include "ui/UICommon.h"
#include "ui/UIPlayerInfo.h"
#include "ui/layout/active/ShowOnly.h"
#include "ui/pointer/PressTicEvent.h"

DEFINE_TYPE(InterInGame);

using namespace Zelqor::Enum;

namespace {

/// The places in `goRaidState`.
enum RaidLook : int32_t { kNoParty, kPartyForming, kPartyReady };

RaidLook LookOf(const Shared<Zelqor::Struct::_RAID_INFO>& raid) {
    // A party in a state other than these two also counts as no party, so the result is a valid
    // place in `goRaidState`.
    if (!raid || raid->nPartyID == 0)
        return kNoParty;
    if (raid->eState == eRAID_PARTY_STATE_REGIST)
        return kPartyForming;
    return raid->eState == eRAID_PARTY_STATE_READY ? kPartyReady : kNoParty;
}

/// The switch for matching again by itself that belongs to the present zone; null where there is none.
bool* AutoMatchingSwitch() {
    // Gives a pointer into the game's data, so that SetAutoMatching() can read and
    // OnAutoMatching() write through the same choice. Look it up anew for each use, as the zone
    // can change.
    const Ref<GameData> game = GameData::Inst();
    if (game->zoneType == ZONETYPE_1VS1_PVP && game->PvpInfo())
        return &game->PvpInfo()->bAutoPvp;
    if (game->zoneType == ZONETYPE_RAID && game->RaidInfo())
        return &game->RaidInfo()->bAutoRaid;
    return nullptr;
}

} // namespace

Ref<InterInGame> InterInGame::Find() {
    return UGUIManager::IsLoad<InterInGame>() ? UGUIManager::GetUI<InterInGame>() : nullptr;
}

void InterInGame::RefreshPoints() {
    if (const auto hub = Find())
        hub->UpdatePoint();
}

void InterInGame::SetMainToggle(MainToggle toggle, bool on) {
    if (const auto hub = Find())
        hub->toggleMain.at(toggle)->SetIsOnSilently(on);
}

bool InterInGame::CloseMenu() {
    const auto hub = Find();
    // An already closed menu gives false, so the caller can tell that nothing was closed.
    if (!hub || !hub->goMenu->ActiveSelf())
        return false;
    hub->goMenu->SetActive(false);
    return true;
}

void InterInGame::OnCreate() {
    // Added behind the widget's blink, whichever was made first: the hub's answer is the last, and ends the hold.
    pressDev->onPressTic += Bind(this, &InterInGame::OnPressDoneTic);
    txtPickPower->Object()->Parent()->SetActive(true);
    goRubyHelp->SetActive(true);
}

void InterInGame::OnEnable() {
    // Repeated at each enabling, which is why OnStart() leaves the raid button out.
    UpdateRaidButton();
}

void InterInGame::OnStart() {
    ShowPermittedButtons();
    ShowZoom();
    // The starting look, since UpdateLoopPass() changes nothing while there is no stage
    // controller.
    ShowOnly(goLoopPass, 0);
    UpdateData();
    UpdateObtainableRuby();
    UpdatePickPower();
    StartFeatures();
}

void InterInGame::ShowPermittedButtons() {
    const auto& player = GameData::Inst()->UserData();
    // For developers alone, whereas IsStaff() below admits game masters too.
    GameUtils::SetActive(pressDev, player->ePermission == PERMISSION_DEVELOPER);
    goCommand->SetActive(IsStaff());
    goBattleRec->SetActive(IsStaff());

    // The flag forbids: when it is set, both the coupon and the lounge button disappear.
    const bool marketAllowsCoupons = !StartupServices::IsFlag(StartupFlag::COUPON);
    goCoupon->SetActive(marketAllowsCoupons);
    goLounge->SetActive(marketAllowsCoupons);
    goTokenExchange->SetActive(true);
    // Without Arcana data the button stays hidden; a later unlock shows it through the
    // mineUnlocked hook.
    goMine->SetActive(player->Arcana && player->Arcana->nState == eARCANA_STATE_ACTIVE);
}

void InterInGame::StartFeatures() {
    InterChatting::StartChatting();
    InterInventory::Send_FigureReddotSet(0);
    InterInventory::Send_GoldcardReddotSet(0);
    InterInventory::Send_GuardiancardReddotSet(0);
    UIGoldCardExpansion::InitCondition();
    // Both requests concern the player's own guild, so they are skipped without one. The badge
    // check waits for the ranking's callback.
    if (InterGuildMember::InGuild()) {
        InterGuildJoin::Send_GuildInfo(GameData::Inst()->UserData()->nGuildID());
        UIGuildRanking::RequestTotalGuildPointRanking(true, UIGuildRanking::rankWeek, [] {
            BadgeManager::InstanceCheck("InterGuildMember.BadgeGuildRankingReward");
        });
    }
    if (const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance())
        wallet->GetWalletEmail();
}

bool InterInGame::IsStaff() {
    return DevConsole::IsPermitted();
}

void InterInGame::UpdatePoint() {
    uiPlayerInfo->UpdateData();
    uiMoneyInfo->UpdateData(true);
    uiExpBar->UpdateExp();
}

void InterInGame::UpdateData() {
    UpdatePoint();
    UpdateLoopPass();
}

void InterInGame::UpdateObtainableRuby() {
    txtPickPower->SetText(InterPickPower::ObtainableRubies());
}

void InterInGame::UpdatePickPower() {
    goPickPower->SetActive(UIGuildBuff::IsBuff());
    if (const auto popup = UGUIManager::GetOpened<InterPickPower>())
        popup->UpdateData();
}

void InterInGame::UpdateRaidButton() {
    const auto& raid = GameData::Inst()->RaidInfo();
    const RaidLook look = LookOf(raid);
    // This look is given only for a raid that is not null, so reading the member count needs no
    // further test.
    if (look == kPartyForming)
        txtRaidMember->SetText(FormatValue(raid->nMemberCount));
    ShowOnly(goRaidState, look);
}

void InterInGame::UpdateLoopPass() {
    if (StageManager::Inst)
        ShowOnly(goLoopPass, StageManager::Inst->Pass() ? 1 : 0);
}

void InterInGame::UpdateDungeonPass() {
    // A zone's set-up can come before the stage controller exists. The wait ends once there is
    // one, and ShowDungeonPass() relies on that.
    CoroutineAgent::StartCoroutine(GameUtils::WaitForCondition([] { return static_cast<bool>(StageManager::Inst); },
                                                               Bind(this, &InterInGame::ShowDungeonPass)));
}

void InterInGame::ShowDungeonPass() {
    ShowOnly(goDungeonPass, StageManager::Inst->DungeonPass() ? 1 : 0);
}

void InterInGame::ShowZoom() {
    if (CameraManager::Inst)
        ShowOnly(goCameraButton, CameraManager::Inst->ZoomIndex());
}

void InterInGame::UpdateLanguage() {
    // The language can change before the player's data or the quest slot are there, so each part
    // is tested by itself.
    if (GameData::Inst()->UserData())
        uiPlayerInfo->UpdateData();
    if (UIMainQuestSlot::Inst)
        UIMainQuestSlot::Inst->UpdateData();
}

void InterInGame::ClearMainToggle() {
    toggleGroupMain->SetAllOffSilently();
}

void InterInGame::SetAutoMatching() {
    // Silently, because showing the stored value is not a choice that OnAutoMatching() should
    // store. In other zones the toggle keeps its look.
    if (const bool* automatic = AutoMatchingSwitch())
        tglAutoMatching->SetIsOnSilently(*automatic);
}

void InterInGame::OnAutoMatching(bool check) {
    if (bool* automatic = AutoMatchingSwitch())
        *automatic = check;
}

void InterInGame::ZoneTypeSubUI() {
    const eZONETYPE zoneType = GameData::Inst()->zoneType;
    // Both bars are set for every zone type, so entering another zone also hides the bar of the
    // last.
    goMonsterBar->SetActive(zoneType == ZONETYPE_RUSH_DUNGEON);
    GameUtils::SetActive(damageBar, zoneType == ZONETYPE_GUILD_BOSS);
    ShowKillCount();
}

void InterInGame::MonsterKillCount() {
    const Ref<GameData> game = GameData::Inst();
    if (game->zoneType != ZONETYPE_RUSH_DUNGEON)
        return;
    // The count lives in GameData, not in the widget, so ShowKillCount() can redraw it at any
    // time. WrappingAdd() avoids the undefined overflow of a plain signed addition.
    game->nDieCount = WrappingAdd(game->nDieCount, 1);
    ShowKillCount();
}

void InterInGame::ShowKillCount() {
    const int32_t kills = GameData::Inst()->nDieCount;
    textKillCount->SetText(kills != 0 ? FormatValue(kills) : "");
}

void InterInGame::MonsterDamageCount(BigNumber damage) {
    const Ref<GameData> game = GameData::Inst();
    if (game->zoneType != ZONETYPE_GUILD_BOSS)
        return;
    // Adds up first and shows the total: hits of 100 and 50 show as 150, not as 50.
    game->nDamageCount += damage;
    damageBar->SetTotalDamage(game->nDamageCount.GetStringWithDecimalPoint());
}

void InterInGame::AddChatMini(const std::optional<ChatLine>& chatData) {
    // No line at all means that the display is to be cleared.
    if (!chatData) {
        chatMini->SetText("");
        return;
    }
    // Nickname and message are made literal so that markup typed by a player shows as plain text.
    // This has to happen inside ColorNickname(), or the colour's own markup would be made literal
    // too.
    chatMini->SetText(Format(
        "{0}{1} {2} {3}", UICommon::ColorServer(chatData->server), UICommon::ColorRankWithBracket(chatData->rank),
        UICommon::ColorNickname(RichText::Literal(chatData->nickname)), RichText::Literal(chatData->message)));
}

void InterInGame::OnActiveChatMini(bool active) {
    GameUtils::SetActive(chatMini, active);
}

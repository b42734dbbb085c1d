// What the hub's buttons do. A window that needs no arguments is opened by name, which spares the hub its header.

#include "battle/camera/CameraManager.h"
#include "battle/hud/InterInGame.h"
#include "battle/hud/popups/InterPickPower.h"
#include "battle/stage/StageManager.h"
#include "devtools/command/DevConsole.h"
#include "devtools/console/UIConsole.h"
#include "devtools/record/BattleRecord.h"
#include "economy/passes/InterSpecialShop.h"
#include "engine/os/files/Settings.h"
#include "engine/widgets/controls/ToggleGroup.h"
#include "flow/StateManager.h"
#include "flow/state/GameData.h"
#include "flow/state/StateHooks.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "modes/dungeons/InterDungeonList.h"
#include "modes/raid/InterRaid.h"
#include "modes/rush/InterDungeonBreak.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/EventPackets.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/badges/BadgeManager.h"
#include "ui/pointer/PressTicEvent.h"
#include "ui/popups/MessageBox.h"
#include "ui/popups/WebLink.h"

using namespace Zelqor::Enum;

namespace {

const Setting kConsoleKeyword("developer.couponKeyword");
const Setting kLoungeUrl("wallet.linkUrl");

constexpr uint32_t kDungeonMasterCondition = 30009;
constexpr int32_t kCouponLimit = 35;
// Codes above this one answer 0 to the caller, this one confirms the coupon, and lower ones are
// passed back without a message.
constexpr int32_t kCouponAccepted = 1;

// Closing goes through OnClose only when the panel is open, so switching a toggle off after its
// window has already gone does nothing.
void SetOpen(std::string_view panel, bool open) {
    if (open)
        UGUIManager::Open(panel);
    else if (UGUIManager::IsOpened(panel))
        UGUIManager::GetUI(panel)->OnClose();
}

std::string NoticeTitle() {
    return TableHelper::GetLocalization("UI_message_1");
}

// Runs as the answer to the box in OnDungeonExit. The flag is set before DungeonExit so that it
// already holds while the exit runs, and it is set even when there is no stage. The stage is
// looked up here because time passes between the question and the answer.
void LeaveDungeon() {
    InterDungeonBreak::_Exit = true;
    if (StageManager::Inst)
        StageManager::Inst->DungeonExit();
}

int32_t OnCouponAnswered(const Zelqor::Packet::_PACKET_RESPONSE_COUPON& reply) {
    if (reply.nReturnCode > kCouponAccepted) {
        MessageBox::Set("");
        return 0;
    }
    if (reply.nReturnCode == kCouponAccepted) {
        // The badge check for the mail runs before the message, so it does not wait for the player
        // to dismiss the box.
        BadgeManager::InstanceCheck("InterMail.BadgeCheckMail");
        MessageBox::Set(TableHelper::GetLocalization("SYS_COUPON_07"));
    }
    return reply.nReturnCode;
}

// The reply's events are stored before InterEvent opens, so the window finds the new data in
// UserData rather than that of an earlier request.
int32_t OnEventInfo(const Zelqor::Packet::_PACKET_RESPONSE_EVENT_INFO& reply) {
    GameData::Inst()->UserData()->EventData = reply.EventData;
    UGUIManager::Open("InterEvent");
    return 1;
}

} // namespace

// The main toggles.

void InterInGame::OnGrowth(bool bOpen) {
    SetOpen("InterGrowth", bOpen);
}

void InterInGame::OnInventory(bool bOpen) {
    SetOpen("InterInventory", bOpen);
}

// Only switching on depends on the zone: in the field it opens InterSkill, elsewhere the skill
// editor for that zone. Switching off goes to InterSkill in every zone, so a window opened in the
// field still closes if the zone has changed since.
void InterInGame::OnSkill(bool bOpen) {
    const eZONETYPE zoneType = GameData::Inst()->zoneType;
    if (!bOpen || zoneType == ZONETYPE_FIELD)
        SetOpen("InterSkill", bOpen);
    else if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
        editor->Open(zoneType);
}

void InterInGame::OnSummon(bool bOpen) {
    SetOpen("InterSummon", bOpen);
}

void InterInGame::OnPet(bool bOpen) {
    SetOpen("InterPet", bOpen);
}

void InterInGame::OnRelics(bool bOpen) {
    SetOpen("InterTreasure", bOpen);
}

void InterInGame::OnMainToggleAllOff() {
    toggleGroupMain->SetAllOff();
}

// The battle.

void InterInGame::OnDungeonExit() {
    // Pressing the button only asks. The exit is in LeaveDungeon, which the box receives as its
    // callback.
    MessageBox::Confirm(TableHelper::GetLocalization("UI_Dungeon_string35"), &LeaveDungeon, NoticeTitle());
}

// The new value is the opposite of what the stage holds now, so the hub keeps no copy that could
// drift from it. Without a stage the press does nothing. OnDungeonPass works the same way.
void InterInGame::OnLoopPass() {
    if (const auto stage = StageManager::Inst)
        stage->SetLoopPass(!stage->Pass(), true);
}

void InterInGame::OnDungeonPass() {
    if (const auto stage = StageManager::Inst)
        stage->SetDungeonPass(!stage->DungeonPass());
}

void InterInGame::OnCameraType(int32_t index) {
    if (CameraManager::Inst)
        CameraManager::Inst->SetZoomIndex(index, false);
    // Comes after SetZoomIndex so that a display refreshed here can pick up the new index. It also
    // runs when there is no camera manager.
    ShowZoom();
}

void InterInGame::OnEnergySaving() {
    UGUIManager::Open("InterPowerSaving");
}

// Other ways to fight.

void InterInGame::OnStage() {
    UGUIManager::Open("InterStage");
}

void InterInGame::OnDungeon() {
    UGUIManager::Open("InterDungeonList");
}

void InterInGame::OnDungeon2() {
    UGUIManager::Open("InterDungeonList2");
}

void InterInGame::OnSpecialDungeon() {
    InterDungeonList::OpenDungeonUItype(ZONETYPE_NEW_TREASURE_DUNGEON);
}

void InterInGame::OnDungeonMaster() {
    const auto condition = TableManager::instance().mTableCondition.Find(kDungeonMasterCondition);
    // Without the row the contest stays shut; until it is met, the button says what it asks.
    if (!condition)
        return;
    if (!condition->Enable()) {
        MessageBox::Set(condition->Message(), {}, 0, MessageBox::BS_OK, NoticeTitle());
        return;
    }
    InterDungeonList::OpenDungeonUItype(Zelqor::Enum::ZONETYPE_DUNGEONMASTER);
}

// Opened through its own object rather than by name, because OnOpen takes an argument here.
void InterInGame::OnRaid() {
    if (const auto lobby = UGUIManager::GetUI<InterRaid>())
        lobby->OnOpen(true);
}

void InterInGame::OnPvp() {
    UGUIManager::Open("InterPVP");
}

void InterInGame::OnMineMap() {
    UGUIManager::Open("InterMineMap");
}

// Quests and events.

void InterInGame::OnAttend() {
    UGUIManager::Open("InterAttend");
}

void InterInGame::OnContentsGuide() {
    UGUIManager::Open("InterContentsGuide");
}

void InterInGame::OnQuestPopup() {
    UGUIManager::Open("InterQuestPopup");
}

void InterInGame::OnTitlePopup() {
    UGUIManager::Open("InterTitle");
}

void InterInGame::OnSpecialMission() {
    UGUIManager::Open("InterSpecialMission");
}

// The press only sends the request. The window opens in OnEventInfo once the reply is there, so
// without a reply nothing appears.
void InterInGame::OnEventBoard() {
    Network::Packets().Send_ReqEventInfo(&OnEventInfo);
}

// Goods and shops.

void InterInGame::OnGetItem() {
    UGUIManager::Open("InterRewardRecord");
}

void InterInGame::OnTotalGoods() {
    UGUIManager::Open("InterOwnGoods");
}

void InterInGame::OnClickPickPower() {
    UGUIManager::Open<InterPickPower>();
}

void InterInGame::OnClickRuby() {
    InterPickPower::OnClickRuby();
}

void InterInGame::OnShop() {
    UGUIManager::Open("InterShop");
}

void InterInGame::OnPassShop() {
    UGUIManager::Open("InterPassShop");
}

void InterInGame::OnSpecialShop() {
    // Offers that are all bought up still open the window; none on sale at all only say so.
    int32_t shopCount = 0;
    // The choice rests on the returned flag alone. The count is an output the call requires, and
    // it is not read afterwards.
    if (InterSpecialShop::CheckSpecialShop(shopCount))
        UGUIManager::Open("InterSpecialShop");
    else
        MessageBox::Set(TableHelper::GetLocalization("IG_string_szText_428"));
}

void InterInGame::OnExchange() {
    UGUIManager::Open("InterExchange");
}

void InterInGame::OnWallet() {
    UGUIManager::Open("InterCoinExchange");
}

void InterInGame::OnBuffList() {
    UGUIManager::Open("InterBuffList");
}

void InterInGame::OnCoupon() {
    // The box data is kept in a member because OnCouponEntered later reads the typed text from
    // this same object. Each press makes a new one, so the box starts without the text of an
    // earlier try.
    couponBox = MakeShared<MessageBox::MessageData>(MessageBox::MessageData{
        .message = TableHelper::GetLocalization("UI_coupon3"),
        .callback = Bind(this, &InterInGame::OnCouponEntered),
        .state = MessageBox::BS_OKCANCEL,
        .inputBox = true,
        .placeHolder = TableHelper::GetLocalization("UI_coupon4"),
        .inputLimit = kCouponLimit,
    });
    MessageBox::Set(couponBox);
}

void InterInGame::OnCouponEntered(bool confirmed) {
    // The text is taken out before the answer is looked at, so a cancelled box is emptied as well.
    const std::string code = std::exchange(couponBox->inputText, {});
    if (!confirmed)
        return;
    // Only the typed text is lowered for the comparison, so the setting has to be in lower case to
    // match. The server gets the code as it was typed: "AbC12" is sent as "AbC12", not "abc12".
    if (Strings::ToLower(code) != kConsoleKeyword.Value()) {
        Network::Packets().Send_Coupon(&OnCouponAnswered, code);
        return;
    }
    if (const Ref<UIConsole> console = UIConsole::Open())
        console->OnOpen();
}

void InterInGame::OnLounge() {
    MessageBox::Confirm(TableHelper::GetLocalization("IG_string_szText_420"),
                        [] { WebLink::Open(kLoungeUrl.Value()); });
}

// Other players.

void InterInGame::OnChatting() {
    UGUIManager::Open("InterChatting");
}

void InterInGame::OnGuild() {
    // A guild number of 0 or less counts as having no guild and leads to the window for joining
    // one.
    if (GameData::Inst()->UserData()->nGuildID() > 0)
        UGUIManager::Open<InterGuildMember>();
    else
        UGUIManager::Open<InterGuildJoin>();
}

void InterInGame::OnRank() {
    UGUIManager::Open("InterRank");
}

void InterInGame::OnMail() {
    UGUIManager::Open("InterMail");
}

// The game itself.

void InterInGame::OnSetting() {
    UGUIManager::Open("InterSetting");
}

void InterInGame::OnNotice() {
    StateManager::Inst()->InGameNotice();
}

// The permission is checked at each press, so the button has no effect for others even where it is
// visible. The switch flips the value DevConsole holds now; OnBattleRec does the same for the
// battle record.
void InterInGame::OnCommand() {
    if (IsStaff())
        DevConsole::DisplayCommand(!DevConsole::DisplayCommand());
}

void InterInGame::OnBattleRec() {
    if (IsStaff())
        BattleRecord::DisplayInfo(!BattleRecord::DisplayInfo());
}

bool InterInGame::OnPressDoneTic() {
    // The order matters: dismissDeveloperMenu is called only for the developer permission, and
    // when it returns true the press ends there without opening the menu.
    if (GameData::Inst()->UserData()->ePermission != PERMISSION_DEVELOPER || StateHooks::dismissDeveloperMenu())
        return false;
    // A count of 0 or 1 returns true and leaves the menu shut; from 2 on the menu opens and the
    // result is false.
    if (pressDev->Count() <= 1)
        return true;
    DevConsole::DisPlayMenu(true);
    return false;
}

#pragma once

#include "core/numbers/BigNumber.h"
#include "ui/panels/InterBase.h"
#include "ui/popups/MessageBox.h"

class DamageBar;
class PressTicEvent;
class Text;
class Toggle;
class ToggleGroup;
class UIExpBar;
class UIItemGetToast;
class UIMoneyInfo;
class UINotice;
class UIPlayerInfo;
class UIWaveBar;

/// The hub: the display over the battle, from which every other window is opened. The stage controller opens it, and
/// it stays for the rest of the run. What its buttons do is in InterInGameButtons.cpp.
class InterInGame : public InterBase {
public:
    /// The places in `toggleMain`.
    enum MainToggle : int32_t { kGrowth, kInventory, kSkill, kSummon, kPet, kRelics };

    /// What the mini chat shows of a chat line.
    struct ChatLine {
        int32_t server = 0;
        int64_t rank = 0;
        std::string nickname;
        std::string message;
    };

    /// Empty until the battle scene has loaded the hub.
    static Ref<InterInGame> Find();
    /// For whoever changed the player's points: UpdatePoint(), if there is a hub.
    static void RefreshPoints();
    /// For a main window that opens or closes: lights its toggle or puts it out, silently, if there is a hub.
    static void SetMainToggle(MainToggle toggle, bool on);
    /// For the back key: closes the menu of the other windows, and gives whether it was open.
    static bool CloseMenu();

    void UpdatePoint();
    void UpdateData();
    void UpdateObtainableRuby();
    void UpdatePickPower();
    void UpdateRaidButton();
    void UpdateLoopPass();
    /// Waits for the stage controller if need be.
    void UpdateDungeonPass();
    void UpdateLanguage() override;
    void ClearMainToggle();

    // For each zone's set-up.
    void SetAutoMatching();
    void ZoneTypeSubUI();
    /// The zoom buttons follow the camera's set, one that a zone chose for itself too.
    void ShowZoom();

    /// Counts only in the rush dungeon.
    void MonsterKillCount();
    /// The rush's kill counter as it stands; empty at 0.
    void ShowKillCount();
    /// Counts only against the guild boss.
    void MonsterDamageCount(BigNumber damage);

    void AddChatMini(const std::optional<ChatLine>& chatData);
    void OnActiveChatMini(bool active);

    // The main toggles.
    void OnGrowth(bool bOpen);
    void OnInventory(bool bOpen);
    void OnSkill(bool bOpen);
    void OnSummon(bool bOpen);
    void OnPet(bool bOpen);
    void OnRelics(bool bOpen);
    void OnMainToggleAllOff();

    // The battle.
    void OnDungeonExit();
    void OnLoopPass();
    void OnDungeonPass();
    void OnAutoMatching(bool check);
    void OnCameraType(int32_t index);
    void OnEnergySaving();

    // Other ways to fight.
    void OnStage();
    void OnDungeon();
    void OnDungeon2();
    void OnSpecialDungeon();
    void OnDungeonMaster();
    void OnRaid();
    void OnPvp();
    void OnMineMap();

    // Quests and events.
    void OnAttend();
    void OnContentsGuide();
    void OnQuestPopup();
    void OnTitlePopup();
    void OnSpecialMission();
    void OnEventBoard();

    // Goods and shops.
    void OnGetItem();
    void OnTotalGoods();
    void OnClickPickPower();
    void OnClickRuby();
    void OnShop();
    void OnPassShop();
    void OnSpecialShop();
    void OnExchange();
    void OnWallet();
    void OnBuffList();
    void OnCoupon();
    void OnLounge();

    // Other players.
    void OnChatting();
    void OnGuild();
    void OnRank();
    void OnMail();

    void OnSetting();
    void OnNotice();
    void OnCommand();
    void OnBattleRec();
    /// For a button that only holds a place.
    void OnComingSoon() {}

    Ref<UIPlayerInfo> uiPlayerInfo;
    Ref<UIMoneyInfo> uiMoneyInfo;
    Ref<UIWaveBar> uiWaveBar;
    Ref<UINotice> uiNotice;
    Ref<UIItemGetToast> uiItemGetToast;
    Ref<UIExpBar> uiExpBar;
    std::vector<Ref<Toggle>> toggleMain;
    /// The rush dungeon's next goal, which the stage controller writes.
    Ref<Text> textRushNextCount;
    Ref<SceneObject> goMine;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    /// Whether the player is a game master or a developer.
    static bool IsStaff();

    void ShowPermittedButtons();
    void StartFeatures();
    void ShowDungeonPass();
    void OnCouponEntered(bool confirmed);
    bool OnPressDoneTic();

    /// One for each zoom position; the present one shows, and leads to the next.
    std::vector<Ref<SceneObject>> goCameraButton;
    Ref<ToggleGroup> toggleGroupMain;
    // The looks of two switches: off, on.
    std::vector<Ref<SceneObject>> goLoopPass;
    std::vector<Ref<SceneObject>> goDungeonPass;
    // The first two show in the field, the others in dungeons.
    Ref<SceneObject> goLoop;
    Ref<SceneObject> goStageButton;
    Ref<SceneObject> goDungeonButton;
    Ref<SceneObject> goDungeonAuto;
    Ref<SceneObject> goMonsterBar;
    Ref<Text> textKillCount;
    Ref<DamageBar> damageBar;
    Ref<Toggle> tglAutoMatching;
    Ref<SceneObject> goCoupon;
    Ref<SceneObject> goLounge;
    Ref<SceneObject> goCommand;
    Ref<SceneObject> goBattleRec;
    Ref<PressTicEvent> pressDev;
    Ref<Text> chatMini;
    /// No party, one that is forming, one that is ready.
    std::vector<Ref<SceneObject>> goRaidState;
    Ref<Text> txtRaidMember;
    Ref<SceneObject> goTokenExchange;
    Ref<SceneObject> goPickPower;
    Ref<Text> txtPickPower;
    Ref<SceneObject> goRubyHelp;
    /// The grid of the other windows, which a tap anywhere closes.
    Ref<SceneObject> goMenu;
    Shared<MessageBox::MessageData> couponBox;

    REFLECT(InterInGame, InterBase,
            FIELDS(uiPlayerInfo, uiMoneyInfo, uiWaveBar, uiNotice, uiItemGetToast, goCameraButton, toggleGroupMain,
                   toggleMain, uiExpBar, goLoopPass, goDungeonPass, goLoop, goStageButton, goDungeonButton,
                   goDungeonAuto, textRushNextCount, goMonsterBar, textKillCount, damageBar, tglAutoMatching),
            FIELDS(goCoupon, goLounge, goCommand, goBattleRec, pressDev, chatMini, goRaidState, txtRaidMember,
                   goTokenExchange, goMine, goPickPower, txtPickPower, goRubyHelp, goMenu),
            OPERATIONS(OnGrowth, OnInventory, OnSkill, OnSummon, OnPet, OnRelics, OnMainToggleAllOff),
            OPERATIONS(OnDungeonExit, OnLoopPass, OnDungeonPass, OnAutoMatching, OnCameraType, OnEnergySaving),
            OPERATIONS(OnStage, OnDungeon, OnDungeon2, OnSpecialDungeon, OnDungeonMaster, OnRaid, OnPvp, OnMineMap),
            OPERATIONS(OnAttend, OnContentsGuide, OnQuestPopup, OnTitlePopup, OnSpecialMission, OnEventBoard),
            OPERATIONS(OnGetItem, OnTotalGoods, OnClickPickPower, OnClickRuby, OnShop, OnPassShop, OnSpecialShop,
                       OnExchange, OnWallet, OnBuffList, OnCoupon, OnLounge),
            OPERATIONS(OnChatting, OnGuild, OnRank, OnMail, OnSetting, OnNotice, OnCommand, OnBattleRec, OnComingSoon));
};

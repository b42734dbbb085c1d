#pragma once

#include "core/numbers/BigNumber.h"
#include "core/singletons/SingletonBase.h"
#include "engine/Prelude.h"
#include "engine/math/Color.h"
#include "engine/render/CornerColors.h"
#include "flow/state/OneShotEvent.h"
#include "protocol/Forward.h"
#include "protocol/enums/BattleEnums.h"

class Image;
class SpriteAtlas;
class Text;

/// What the client knows about the account, the chosen servers and the player. It keeps the records that it is given,
/// and reply handlers patch them in place: `GameData::Inst()->UserData()->nZone`.
class GameData : public SingletonBase<GameData> {
public:
    using InstanceEventDelegate = Callback<>;
    /// Main grade and sub-grade.
    using Grade = std::pair<int32_t, int32_t>;

    /// Runs when the next whole second begins. Remove and then add a refresh, and a burst of pushes draws once.
    OneShotEvent instanceEvent;

    // Account and servers

    struct SERVERGROUP {
        int32_t servergroup = 0;
        /// The player's, in this group.
        std::string nickname;

        /// The group's number and name on one line, and on two.
        std::string GetString() const;
        std::string GetString2() const;

        RECORD(SERVERGROUP, FIELDS(servergroup, nickname));
    };

    struct SERVER {
        int32_t serverid = 0;
        std::string name;
        std::string gameaddr;
        int32_t gameport = 0;
        std::string webaddr;
        int32_t webport = 0;
        int32_t traffic = 0;
        int32_t active = 0;
        RECORD(SERVER, FIELDS(serverid, name, gameaddr, gameport, webaddr, webport, traffic, active));
    };

    int32_t mainAccount = 0;
    int32_t playerID = 0;
    /// The control server's one-time token for the game log-in.
    std::string szOTP;
    Shared<SERVERGROUP> serverGroup;
    SharedList<Shared<SERVERGROUP>> ServerGroupList = SharedList<Shared<SERVERGROUP>>::Make();
    SharedList<Shared<SERVER>> GameServerList = SharedList<Shared<SERVER>>::Make();

    /// Kept in the preferences.
    static int32_t mainServerId();
    static void SetmainServerId(int32_t value);
    const Shared<SERVERGROUP>& ServerGroup() const { return serverGroup; }
    void SetServerGroup(Shared<SERVERGROUP> value) { serverGroup = std::move(value); }
    const Shared<SERVER>& GameServer() const { return gameServer; }
    /// Also points the web API's client at the server.
    void SetGameServer(Shared<SERVER> value);

    // The server's clock; the device's until the server has told its time

    const Shared<Zelqor::Struct::_DATETIME>& ServerTime() const { return _serverTime; }
    void SetServerTime(Shared<Zelqor::Struct::_DATETIME> value);
    /// Stands still within a frame.
    DateTime GetServerDateTimeNow();
    /// As yyyyMMdd.
    int32_t GetToday();
    /// Hours since the start of 2024, by the device's clock.
    static double TotalHours2024();

    // The player

    /// Null until the game log-in.
    const Shared<Zelqor::Struct::_USER_DATA>& UserData() const { return userData; }
    /// Only stores the record; see UpdateUserData().
    void SetUserData(Shared<Zelqor::Struct::_USER_DATA> value) { userData = std::move(value); }
    /// Installs a whole player record and rebuilds all that is derived from it.
    void UpdateUserData(Shared<Zelqor::Struct::_USER_DATA> value);

    int32_t MaxZone() const;
    /// Only ever raises it, and announces what that unlocks.
    void SetMaxZone(int32_t value);

    /// Recalls how many guild applications were pending when the player last looked.
    void SetGuildIApplyCount();
    /// Remembers the present number, a frame from now.
    void ChangeGuildIApplyCount();

    /// What the player's own preference keys begin with. Only the second creates the instance.
    static std::string PrefKey();
    static std::string GetUserPrefsKey();

    // Abilities, and the penalties for falling short of a zone's penetration and hit

    /// Every message that carries the player's abilities hands them over here.
    void UpdateAbility(SharedList<int64_t> ability, SharedList<std::string> lastAbility, float penetRate, float hitRate,
                       bool changeMonsterAbility);
    /// The same from a reply with an ability block.
    void UpdateAbility(const auto& reply) {
        UpdateAbility(reply.llAbility, reply.LastAbility, reply.fPenetRate, reply.fHitRate, false);
    }
    void SetPenalty(float penetRate, float hitRate, bool changeMonsterAbility);
    /// Multipliers; 1 in the zones where players compete or team up.
    float MonsterIncreaseHP() const;
    float MonsterIncreaseAttack() const;
    float PlayerDecreaseAttack() const;
    float PlayerDecreaseHitRate() const;
    /// 1 when the player has more than `lValue`, -1 when less. Hit and penetration count as last seen in the field.
    int32_t CompareAbility(int32_t eAbility, int64_t lValue) const;
    /// A zone's requirement, in red when the player falls short and else in green.
    static std::string ColorStringHit(int64_t lValue);
    static std::string ColorStringPenetration(int64_t lValue);

    // The zone being played

    Zelqor::Enum::eZONETYPE zoneType{};
    /// Monsters killed.
    int32_t nDieCount = 0;
    /// Damage dealt to the boss.
    BigNumber nDamageCount;
    bool isPowerSaving = false;
    /// Of monsters and conjurants.
    float moveSpeedScale = 2;
    float damageTextScale = 1;
    /// Seconds a frame, at the chosen frame rate.
    float TimeStep = 0;

    /// Seconds without skills after a skill, and after a change of preset.
    static constexpr float SkillGlobalCool = 1;
    static constexpr float DelayPresetChange = 5;
    /// The most that the ability list shows.
    static constexpr uint32_t MAX_ATTACK_SPEED = 30000;
    static constexpr uint32_t MAX_MOVE_SPEED = 20000;

    const Shared<Zelqor::Struct::_RAID_INFO>& RaidInfo() const { return raidInfo; }
    void SetRaidInfo(Shared<Zelqor::Struct::_RAID_INFO> value) { raidInfo = std::move(value); }
    const Shared<Zelqor::Struct::_PVP_INFO>& PvpInfo() const { return pvpInfo; }
    void SetPvpInfo(Shared<Zelqor::Struct::_PVP_INFO> value) { pvpInfo = std::move(value); }

    // The mine. Both records are null until its state has arrived.

    Shared<Zelqor::Struct::_FORMULA_DATA> FormulaData;

    const Shared<Zelqor::Struct::_ARCANAMINE_DATA>& ArcanaData() const { return arcanaData; }
    void SetArcanaData(Shared<Zelqor::Struct::_ARCANAMINE_DATA> value) { arcanaData = std::move(value); }
    void UpdateArcanaData(Shared<Zelqor::Struct::_ARCANAMINE_DATA> value);
    /// Plans the next reload for when the first running job ends.
    void ReserveLoadArcanaData();
    /// The planned reload, which keeps the next one at least five seconds away.
    void ReloadArcanaMineData();

    // How far the two highest item grades are unlocked

    /// Condition ids for the grades 7 and 8, by sub-grade; 0 is none.
    using GradeConditions = std::array<std::array<uint32_t, 11>, 2>;
    static const GradeConditions tableWeaponConditionID;
    static const GradeConditions tableCombConditionID;
    static const GradeConditions tableRingConditionID;
    static const GradeConditions tableNeklaceConditionID;

    static Grade ActiveGradeWeapon;
    static Grade ActiveGradeComb;
    static Grade ActiveGradeRing;
    static Grade ActiveGradeNeklace;

    static void UpdateActiveGradeItem();
    static Grade GetItemActiveGrade(int32_t equipItemType);
    /// What unlocks the grade; 0 for one that needs nothing.
    static uint32_t GetItemActiveConditionID(int32_t dwEquipItemType, int32_t dwGradeMain, int32_t dwGradeSub);

    // The application and the device

    int32_t deviceLanguage = 0;
    int32_t deviceScreenHeight = 0;
    std::string szAppVersion;
    std::string szBuildNumber;

    int32_t DeviceLanguage() const { return deviceLanguage; }
    void SetDeviceLanguage(int32_t value) { deviceLanguage = value; }
    int32_t DeviceScreenHeight() const { return deviceScreenHeight; }
    void SetDeviceScreenHeight(int32_t value) { deviceScreenHeight = value; }
    const std::string& AppVersion() const { return szAppVersion; }
    const std::string& BuildNumber() const { return szBuildNumber; }

    /// Learns the version and the build number, and describes the build in the developer chat.
    void SetAppInfo();
    static void SetDefineSymbols(std::string& appInfo);
    /// The server's number for one of the device's languages.
    static int32_t GetLanguageServer(int32_t language);
    static void QuitProgram();

    /// This market has no page of summon probabilities.
    static bool ShowProbabilityInfo() { return false; }
    static void OpenProbabilityInformation() {}

    // How values look on screen. A grade that a table lacks gives black, white for a title, 0 or no text.

    static const std::array<Color, 10> tableGradeColor;
    static const std::array<Color, 6> crTitle;
    static constexpr std::array<int32_t, 11> tableGradeBG{1, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1};
    static constexpr std::array<int32_t, 9> maxFigureOption{0, 2, 2, 3, 4, 4, 4, 4, 4};
    static constexpr std::array<int32_t, 9> maxGuardianCardOption{0, 0, 3, 3, 4, 4, 5, 5, 5};
    static constexpr std::array<std::string_view, 10> tableTier{"", "", "C", "B", "A", "S", "SS", "", "", ""};
    static constexpr std::array<std::string_view, 3> RankSpriteName{"icon_rank_01", "icon_rank_02", "icon_rank_03"};

    static Color GetGradeColor(int32_t itemGrade);
    /// The icon id of the grade's frame: `tableGradeBG`, checked.
    static int32_t GetGradeFrameIcon(int32_t itemGrade);
    static std::string GetGradeName(int32_t itemGrade);
    static std::string GetGradeTier(int32_t itemGrade);
    /// Sprite names.
    static std::string GetGradeIcon(int32_t itemGrade);
    static std::string GetGradeBackground(int32_t itemGrade);
    /// How many option lines a figure or a guardian card shows.
    static int32_t GetFigureMaxOption(int32_t equipItemType, int32_t itemGrade);
    /// A guardian card's tier and rank on one line, and on two.
    static std::string Tier1(int32_t itemID, int32_t starGradeLevel);
    static std::string Tier2(int32_t itemID, int32_t starGradeLevel);

    static Color GetTitleColor(int32_t grade);
    static std::string GetTitleColorHex(int32_t grade);
    static std::string GetColorTitle(int32_t titleID);

    /// "owned / cost", the first in red when it is too little.
    static std::string GetColorCost(int32_t costItem, int64_t cost);
    /// The same, and whether the player can pay.
    static std::pair<std::string, bool> GetColorCostCondition(int32_t costItem, int64_t cost);
    /// Hides both widgets when there is no item to pay with.
    static void SetPriceData(const Ref<Image>& iconPrice, const Ref<Text>& textPrice, int32_t itemID, int64_t price,
                             bool unitNumber = false);

    static std::string GetServerName(int32_t servergroup, bool ingame);
    static CornerColors GetServerColor(int32_t server);

    /// Null for an unknown name, which is looked for only once.
    static Shared<SpriteAtlas> RequestAtlas(std::string_view atlasName);
    static void RequestAtlas(std::string_view atlasName, const Callback<Shared<SpriteAtlas>>& callback);
    /// For an unknown icon or atlas the image stays as it is, and `callback` is not called.
    static void SetIcon(const Ref<Image>& image, int32_t iconID, const Callback<>& callback = {});
    static void SetAtlasImage(const Ref<Image>& image, std::string_view atlasName, std::string_view spriteName,
                              const Callback<>& callback = {});

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Task AfterMaxZoneRose();
    float Penalty(float multiplier) const;
    /// Any thread.
    static void VelmLogCallback(LogLevel type, std::string_view condition, std::string_view stackTrace);

    static std::map<std::string, Shared<SpriteAtlas>, std::less<>> dicAtlas;

    Shared<SERVER> gameServer;
    Shared<Zelqor::Struct::_USER_DATA> userData;
    Shared<Zelqor::Struct::_RAID_INFO> raidInfo;
    Shared<Zelqor::Struct::_PVP_INFO> pvpInfo;
    Shared<Zelqor::Struct::_ARCANAMINE_DATA> arcanaData;
    /// When the reload timer last fired, on the scaled clock that it runs on. A log-in starts without one.
    std::optional<double> lastTimedReload;

    /// The second in which `instanceEvent` last ran.
    int32_t lastTime = 0;
    Shared<Zelqor::Struct::_DATETIME> _serverTime;
    TimeSpan serverTimegap;
    /// The frame in which `Now` was read.
    std::optional<int64_t> FrameCount;
    DateTime Now;

    float monsterIncreaseHP = 1;
    float monsterIncreaseAttack = 1;
    float decreaseAttack = 1;
    float decreaseHitRate = 1;
    int64_t abilityPenetration = 0;
    int64_t abilityHit = 0;

    REFLECT(GameData, Component, OPERATIONS(ReloadArcanaMineData));
};

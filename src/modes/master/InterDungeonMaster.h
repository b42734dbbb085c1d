#pragma once

#include "protocol/Forward.h"
#include "protocol/enums/PartyEnums.h"
#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class Button;
class Text;
class UIDungeonInfo;
class UIDungeonMasterRank;
class UIDungeonMasterReward;

/// The dungeon-master contest: a seasonal mode in which the player registers, the server forms a party, and each member
/// plays a chain of the contest's zones, ranked within the party. The window shows the season and the party; its
/// class-wide part is the client's record of the season, which the battle, the damage, the trophies' abilities, the
/// sale popup and the wallet read.
class InterDungeonMaster : public InterBase {
public:
    using PartyList = SharedList<Shared<Zelqor::Struct::_DUNGEONMASTER_PARTY_INFO>>;

    /// Forgets the season: the state, the party and its team rule. Neither the pending registration nor the fallback
    /// penalty are touched.
    static void Clear();
    /// The factor of a trophy's contest abilities: 1 for the running season's trophies.
    static float GetItemPenalty(int32_t itemid);
    /// Registers for matching, unless a registration is on its way or was accepted; `response` runs on success.
    static void Send_DungeonMasterRegistMatch(uint32_t nZoneID, Callback<> response);
    /// Always false: the dot that the party's end switches on lasts until the key is asked again.
    static bool BadgeStateChange(const BadgeManager::Arguments& arguments);

    /// The party list of the web service, sorted by ranking (unranked last), and the player's own entry in it. Null
    /// clears both.
    static const PartyList& PartyInfos() { return partyInfos; }
    static void SetPartyInfos(PartyList infos);

    static inline Zelqor::Enum::eDUNGEON_MASTER_PARTY_STATE eState = Zelqor::Enum::eDUNGEON_MASTER_PARTY_STATE_REGIST;
    /// Members gathered so far, as pushed while matching.
    static inline int32_t nPartyMemberCount = 0;
    static inline Shared<Zelqor::Struct::_DUNGEONMASTER_PARTY_INFO> MyPartyInfo;
    /// Skill damage is multiplied by it in the contest's zones.
    static inline float skillDownValue = 1;
    /// The running season, the own party's team rule and that rule's player formula.
    static inline Shared<_TABLE_RAID2_SCHEDULE> tblSchedule;
    static inline Shared<_TABLE_RAID2_TEAMCREATE> tblTeam;
    static inline Shared<_TABLE_RAID2_PLAYER> tblRaid2Player;
    /// The penalty outside a season, looked up once.
    static inline float defaultPenaltyRate = 1;
    /// 0 idle; 1 a registration went out (and stays 1 once accepted); 2 the party's end has come.
    static inline int32_t requestRegistMatch = 0;

    /// A trophy reply's contest abilities become the own party entry's, as the reply has them: one that carries none
    /// leaves the entry without, and the contest is not entered until the party list brings them again.
    static void SetLastAbility(const SharedList<std::string>& ability);
    /// The season changed: whatever the pending registration was, the next one goes out.
    static void OnSeasonChanged();

    void OnOpen() override;
    void OnClose() override;
    void UpdateRemainTime();
    void UpdateState();
    void UpdatePartyList();
    void UpdateMemberCount();
    void EnterZone();

    void OnHelp();
    void OnObjective();
    void OnTrophy();
    void OnReward();
    void OnSkill();
    void OnTicket();
    void OnBattleStart();
    void OnOffSeason();

    /// The season that starts next, as the window last looked.
    const Shared<_TABLE_RAID2_SCHEDULE>& NextSeason() const { return tblScheduleNext; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;

private:
    void PartyListLoaded();
    void ShowStatePanel(size_t index);

    Ref<Text> textTitle;
    Ref<Text> textRemainTime;
    Ref<Text> textMemberCount;
    Ref<Button> btnReward;
    std::vector<Ref<SceneObject>> goState;
    Ref<UIDungeonInfo> uiDungeonInfo;
    Ref<UIDungeonMasterRank> uiDungeonMasterRank;
    Ref<UIDungeonMasterReward> uiDungeonMasterReward;

    Shared<_TABLE_RAID2_SCHEDULE> tblScheduleNext;
    int32_t lastTime = 0;

    REFLECT(InterDungeonMaster, InterBase,
            FIELDS(textTitle, textRemainTime, textMemberCount, btnReward, goState, uiDungeonInfo, uiDungeonMasterRank,
                   uiDungeonMasterReward),
            OPERATIONS(BadgeStateChange, OnHelp, OnObjective, OnTrophy, OnReward, OnSkill, OnTicket, OnBattleStart,
                       OnOffSeason, UpdateRemainTime, UpdateState, UpdatePartyList, UpdateMemberCount));

    static inline PartyList partyInfos;
};

#pragma once

#include "protocol/state/arcana/ArcanaData.h"

#include <cstdint>
#include <vector>

class UIReuseScrollContainer;

/// One raid log of the looting window, from the game server's web API: the player's raids (type 0) or the raids on
/// the player's mines (type 1), newest first.
class UIMineLootingLog : public Component {
public:
    /// An entry of "getminelog".
    struct _MINE_LOG {
        struct _MINE_REWARD {
            uint32_t nNormalID = 0;
            int64_t nNormalCount = 0;
            uint32_t nRareID = 0;
            int64_t nRareCount = 0;
            RECORD(_MINE_REWARD, FIELDS(nNormalID, nNormalCount, nRareID, nRareCount));
        };

        struct _SOLDIER_DATA : Zelqor::Struct::_SOLDIER_DATA {
            DERIVED_RECORD(_SOLDIER_DATA, Zelqor::Struct::_SOLDIER_DATA, FIELD_AS(SpeAbility, "SpecailAbility"));
        };

        /// One side of the raid, as it stood.
        struct _PLAYER_DATA {
            uint32_t ProfileID = 0;
            std::string szNickName;
            int32_t BarrackLevel = 0;
            int32_t Level = 0;
            int32_t Level2 = 0;
            int32_t SoldierGague = 0;
            SharedList<int32_t> DefenceEquip;
            SharedList<int32_t> AttackEquip;
            SharedList<Shared<_SOLDIER_DATA>> SoldierData;
            RECORD(_PLAYER_DATA, FIELDS(ProfileID, szNickName, BarrackLevel, Level, Level2, SoldierGague, DefenceEquip,
                                        AttackEquip, SoldierData));
        };

        struct _ARCANA_DATA {
            uint32_t dwPlayerID = 0; ///< The defender.
            uint32_t dwAttackID = 0;
            int32_t nResult = 0; ///< 1 when the attacker won.
            Shared<_PLAYER_DATA> Defence;
            Shared<_PLAYER_DATA> Attack;
            SharedList<Shared<_MINE_REWARD>> MineReward;
            RECORD(_ARCANA_DATA, FIELDS(dwPlayerID, dwAttackID, nResult, Defence, Attack, MineReward));
        };

        uint32_t logserial = 0;
        uint32_t playerid = 0;
        uint32_t attackid = 0;
        Shared<_ARCANA_DATA> arcanadata;
        std::string registtime;
        RECORD(_MINE_LOG, FIELDS(logserial, playerid, attackid, arcanadata, registtime));
    };

    static constexpr float kAttackLogPeriod = 86400;
    static constexpr float kDefenceLogPeriod = 600;

    void RequestLogList();
    /// The log is fetched again the next time it shows.
    void ResetReqeustTime() { enableTime = 0; }
    /// Takes the web answer's entries, newest first.
    void TakeLog(std::vector<_MINE_LOG> entries);

    const std::vector<_MINE_LOG>& Log() const { return listLog; }
    int32_t CurrentType() const { return currentType; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateRow(int32_t index, const Ref<SceneObject>& row);

    Ref<UIReuseScrollContainer> uiReuseScrollContainer;
    Ref<SceneObject> goMessage;
    std::vector<_MINE_LOG> listLog;
    int32_t currentType = 0;
    float enableTime = 0;

    REFLECT(UIMineLootingLog, Component, FIELDS(uiReuseScrollContainer, goMessage, currentType));
};

#pragma once

#include "protocol/Forward.h"
#include "ui/panels/InterBase.h"

class EntityPlayer;
class Image;
class ParticleSystem;
class Text;
class UIPvpPlayerInfo;

/// The arena's overlay over a match: the ready page while the zone starts, the fight page with both fighters' cards,
/// the tickets and the points to the next league, and the result page with the league and the points gained.
class InterPVPToast : public InterBase {
public:
    /// The zone is set up: only the ready page.
    void Ready();
    /// Card 0 follows the player's character, card 1 the opponent.
    void SetTargetPlayer(const Ref<EntityPlayer>& player);
    /// The match begins.
    void Fight();
    /// The opponent's card is bound and its fighter is dead: the match is over.
    bool IsTargetDead() const;
    /// The standing that the match brought, while the player record still holds the one from before.
    void SetResultData(const Shared<Zelqor::Struct::_PVP_DATA>& pvpData);
    /// The result page, by the battle's result type.
    void Result(int32_t battleResultType);

    /// 0 the player, 1 the opponent.
    const std::vector<Ref<UIPvpPlayerInfo>>& Cards() const { return playerInfo; }
    bool ChangeLeague() const { return changeLeague; }

protected:
    void OnCreate() override;

private:
    void ShowPage(const Ref<SceneObject>& page);
    void HideFightBanner();
    void ShowStoredLeague();
    void ShowLeague(uint32_t league);

    Ref<SceneObject> goReady;
    Ref<SceneObject> goFight;
    Ref<SceneObject> goPvpInfo;
    Ref<SceneObject> goResult;
    /// Win, loss.
    std::vector<Ref<Text>> txtResult;
    Ref<Image> imgLeague;
    Ref<Text> txtLeague;
    /// The points gained, the new total.
    std::vector<Ref<Text>> txtPoint;
    Ref<ParticleSystem> fxLevelup;
    std::vector<Ref<UIPvpPlayerInfo>> playerInfo;
    Ref<Text> txtTicket;
    Ref<Text> txtRemainPoint;
    Ref<Image> imgNextLeague;

    bool changeLeague = false;

    REFLECT(InterPVPToast, InterBase,
            FIELDS(goReady, goFight, goPvpInfo, goResult, txtResult, imgLeague, txtLeague, txtPoint, fxLevelup,
                   playerInfo, txtTicket, txtRemainPoint, imgNextLeague),
            OPERATIONS(HideFightBanner, ShowStoredLeague));
};

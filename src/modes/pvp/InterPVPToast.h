#pragma once

#include "protocol/Forward.h"
#include "ui/panels/InterBase.h"

class EntityPlayer;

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

    REFLECT(InterPVPToast, InterBase);
};

/*
 * Carries a player in a straight line from an offset point to its landing point, on fixed steps,
 * with its navigation agent off from Thump until OnDisable.
 */
#include "battle/attacks/WarpToTarget.h"

#include "battle/actors/entities/EntityPlayer.h"
#include "battle/stage/StageManager.h"

DEFINE_TYPE(WarpToTarget);

void WarpToTarget::Thump(const Ref<EntityPlayer>& player, Vec3 position, Vec3 offset, float dropTime) {
    target = player;
    navMeshAgent = player->navMeshAgent;
    if (navMeshAgent)
        navMeshAgent->SetEnabled(false);
    destPosition = position;
    warpPosition = position + offset;
    duration = dropTime;
    elapsedTime = 0;
}

void WarpToTarget::OnFixedUpdate() {
    if (!target)
        return;
    // Tested before the move, so that a duration of zero lands at once and never reaches the
    // division below.
    if (elapsedTime >= duration) {
        target->Object()->SetPosition(destPosition);
        SetEnabled(false);
        return;
    }
    target->Object()->SetPosition(Lerp(warpPosition, destPosition, elapsedTime / duration));
    elapsedTime += StageManager::FixedDeltaTime();
}

void WarpToTarget::OnDisable() {
    if (navMeshAgent)
        navMeshAgent->SetEnabled(true);
}

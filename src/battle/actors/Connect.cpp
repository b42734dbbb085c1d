/*
 * Passes changes of abilities and of the shadow setting on to the actors. Each handler looks its
 * actor or registry up when the signal comes, and does nothing if there is none.
 */
#include "battle/actors/Connect.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "flow/state/StateHooks.h"

void ConnectActors() {
    StateHooks::abilitiesChanged.Connect([] {
        if (const Ref<EntityMyself> myself = EntityManager::FindMyself())
            myself->UpdateAbility();
    });
    StateHooks::shadowChanged.Connect([](int32_t) {
        if (const Ref<EntityManager> registry = EntityManager::Get())
            registry->UpdateShadow();
    });
}

#include "quests/events/InterWinterEvent.h"

#include "engine/world/particles/ParticleSystem.h"

DEFINE_TYPE(InterWinterEvent);

void InterWinterEvent::EnableEventEffect(bool /*enable*/) {
    // No season is running: the effect stays as its template has it.
}

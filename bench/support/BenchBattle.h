#pragma once

#include <functional>

/// A seasoned hero with skills, whom nothing hurts, alone in a field of the sample world.
void BeginBenchBattle();

/// Of one frame with one fixed step, averaged over whole seconds of a fight that is under way, with the first
/// chapter's common monsters kept at `monsters` around the hero. `eachStep`, when given, runs before every step.
double SecondsPerBattleStep(int32_t monsters, const std::function<void()>& eachStep = {});

/// The most draw calls of 40 drawn frames a quarter of a second apart, with `monsters` of the four kinds from
/// `firstCreature` kept close about the middle of the field; the display is closed after.
int MostDrawCallsAmidMonsters(int32_t monsters, int64_t firstCreature);

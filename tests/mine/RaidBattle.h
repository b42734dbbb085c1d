#pragma once

#include "engine/resources/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "mine/looting/MineLootPvp.h"
#include "support/Frames.h"

/// Ends a raid's battle that a case leaves behind, for the next case in the process: a load under way finishes, and
/// the scene "Plunder" goes with its controller.
inline void EndLeftBattle() {
    StepUntil([] { return !MineLootPvp::aoLoadScene || MineLootPvp::aoLoadScene->IsDone(); }, 5);
    StepFrames();
    MineLootPvp::UnloadScene();
    StepUntil([] { return !Scene::Find(MineLootPvp::sceneName) && !MineLootPvp::Inst; }, 5);
}

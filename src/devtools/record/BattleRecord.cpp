/*
 * Averages the clear times and the own character's frame counts over the zones won and draws them
 * in a developer window. UpdateBattleInfo() adds to running sums, the average methods divide them
 * by the shared clear count, and OnLateUpdate() draws the window while the static flag is set.
 * Init() zeroes sums and count together, since an average is only right when both cover the same
 * zones.
 */
#include "devtools/record/BattleRecord.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "devtools/command/DevConsole.h"
#include "engine/render/devgui/DevGui.h"

DEFINE_TYPE(BattleRecord);

void BattleRecord::DisplayInfo(bool value) {
    displayInfo = value;
    if (!value)
        return;
    if (const Ref<BattleRecord> record = Inst())
        record->Init();
}

void BattleRecord::UpdateBattleInfo(float time) {
    ++clearCount;
    clearTime += time;
    // A zone counts even when no own character is found; its frames then add nothing.
    if (const Ref<EntityMyself> myself = EntityManager::FindMyself()) {
        frameReady += myself->frameReady;
        frameMove += myself->frameMove;
        frameAttack += myself->frameAttack;
    }
}

void BattleRecord::Init() {
    clearTime = 0;
    clearCount = 0;
    frameReady = frameMove = frameAttack = 0;
}

float BattleRecord::AverageTime() const {
    return clearCount > 0 ? clearTime / static_cast<float>(clearCount) : 0;
}

int64_t BattleRecord::AverageFrames(int64_t sum) const {
    // Integer division drops the fraction: a sum of 100 over 3 zones gives 33.
    return clearCount > 0 ? sum / clearCount : 0;
}

void BattleRecord::OnLateUpdate() {
    if (!displayInfo || !DevConsole::IsPermitted())
        return;
    DevGui::Window("Battle Record", rc, [this] {
        DevGui::Row([this] {
            if (DevGui::Button("Reset") && DevConsole::IsPermitted())
                Init();
            if (DevGui::Button("Close"))
                displayInfo = false;
        });
        DevGui::Box([this] {
            DevGui::Label(Format("Clear Count - {0}", clearCount));
            DevGui::Label(Format("Clear Time - {0}", AverageTime()));
            DevGui::Label(Format("Frame Ready - {0}", AverageFrames(frameReady)));
            DevGui::Label(Format("Frame Move - {0}", AverageFrames(frameMove)));
            DevGui::Label(Format("Frame Attack - {0}", AverageFrames(frameAttack)));
        });
    });
}

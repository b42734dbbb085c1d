#include "devtools/record/BattleRecord.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "engine/render/devgui/DevGui.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"

DEFINE_TYPE(BattleRecord);

namespace {

/// The server may lower the permission at any time, so this is asked at each pass and tap.
bool IsStaff() {
    const Ref<GameData> game = GameData::Inst();
    const auto& user = game ? game->UserData() : nullptr;
    return user && (user->ePermission == Zelqor::Enum::PERMISSION_GAMEMASTER ||
                    user->ePermission == Zelqor::Enum::PERMISSION_DEVELOPER);
}

} // namespace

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
    return clearCount > 0 ? sum / clearCount : 0;
}

void BattleRecord::OnLateUpdate() {
    if (!displayInfo || !IsStaff())
        return;
    DevGui::Window("Battle Record", rc, [this] {
        DevGui::Row([this] {
            if (DevGui::Button("Reset") && IsStaff())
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

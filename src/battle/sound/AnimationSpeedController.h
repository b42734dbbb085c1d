#pragma once

#include "engine/Prelude.h"

/// Keeps the three speed parameters of the animator on the same object, for the battle to read back.
class AnimationSpeedController : public Component {
public:
    // Indexes. Any other reads as 1 and ignores writes.
    static constexpr int32_t kMove = 0;
    static constexpr int32_t kAttack = 1;
    static constexpr int32_t kSkill = 2;
    static constexpr std::array<std::string_view, 3> parameters{"movespeed", "attackspeed", "skillspeed"};

    float GetSpeed(int32_t index) const { return InRange(index, speeds.size()) ? speeds[index] : 1; }
    void SetSpeed(int32_t index, float speed);

    /// A developer's sliders for the three speeds, in tenths. No window draws them.
    void OnGUISpeedController();

private:
    void OnStart() override;

    std::array<float, parameters.size()> speeds{1, 1, 1};

    REFLECT(AnimationSpeedController, Component);
};

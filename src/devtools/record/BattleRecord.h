#pragma once

#include "core/singletons/SingletonBase.h"
#include "engine/Prelude.h"
#include "engine/math/Rect.h"

/// Sums the clear times and the own character's frames per state over the zones won while the window is shown.
class BattleRecord : public SingletonBase<BattleRecord> {
public:
    /// True makes the record when needed and starts it from zero; false only clears the flag.
    static bool DisplayInfo() { return displayInfo; }
    static void DisplayInfo(bool value);

    /// A zone was won in this many seconds of battle. Only while the window is shown.
    void UpdateBattleInfo(float time);
    /// Zeroes the sums.
    void Init();

    int32_t ClearCount() const { return clearCount; }
    float ClearTime() const { return clearTime; }
    /// Each sum divided by the zones counted, 0 before the first.
    float AverageTime() const;
    int64_t AverageFrames(int64_t sum) const;

private:
    void OnLateUpdate() override;

    static inline bool displayInfo = false;

    float clearTime = 0;
    int32_t clearCount = 0;
    int64_t frameReady = 0;
    int64_t frameMove = 0;
    int64_t frameAttack = 0;
    Rect rc{50, 200, 200, 200};

    REFLECT(BattleRecord, Component);
};

/*
 * Decides when a hurt monster flees, times the flight and steers it. CheckEscape() starts a
 * flight, Update() runs its clocks, and GetPosition() picks the way, turning whenever the turn
 * clock has run out.
 */
#include "battle/actors/effects/EscapeInfo.h"

#include "engine/base/Random.h"
#include "engine/world/navigation/WalkableArea.h"
#include "tables/rows/world/ZoneRows.h"

namespace {

/// Nearer to the rim than this, it turns back.
constexpr float kEdgeMargin = 2;

Vec3 Swerve(Vec3 direction) {
    return Quat::AngleAxis(static_cast<float>(Random::Range(-90, 90)), Vec3::Up()) * direction;
}

} // namespace

EscapeInfo::EscapeInfo(const _TABLE_AI& ai, Callback<> escapeDone)
    : escapeHp(ai.EscapeHp), escapeTime(ai.EscapeTime), findDistance(ai.finddistance),
      escapeDone(std::move(escapeDone)) {}

bool EscapeInfo::CheckEscape(const BigNumber& hp, const BigNumber& maxHp, float distance) {
    if (escape)
        return true;
    // The percentage is truncated, so with a threshold of 30 a monster at 30.9 % already flees.
    if (distance > findDistance || escapeHp < TruncateToInt(hp.GetPercent(maxHp) * 100))
        return false;
    escape = true;
    elapsedTime = remainTime = 0;
    // Zero makes the next GetPosition() head away from where the threat is then.
    escapeDirection = {};
    return true;
}

void EscapeInfo::Update(float delta) {
    if (!escape)
        return;
    remainTime -= delta;
    elapsedTime += delta;
    if (elapsedTime > escapeTime) {
        // Cleared before the callback, which therefore already finds the flight over.
        escape = false;
        elapsedTime = 0;
        escapeDone();
    }
}

Vec3 EscapeInfo::GetPosition(Vec3 position, Vec3 threat, float factor) {
    if (escapeDirection == Vec3())
        escapeDirection = (position - threat).Normalized();
    if (remainTime < 0) {
        escapeDirection = Swerve(escapeDirection);
        remainTime = Random::Range(0.5f, 1.0f);
    }
    // Looks at the end of the stride, not at the present place, so it turns before it gets to the
    // rim.
    const std::optional<WalkableArea::Edge> edge = WalkableArea::NearestEdge(position + escapeDirection * factor);
    if (edge && edge->distance < kEdgeMargin)
        escapeDirection = Swerve((position - edge->position).Normalized());
    return position + escapeDirection * factor;
}

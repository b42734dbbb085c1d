#include "engine/time/Loop.h"
#include "support/Bench.h"
#include "ui/badges/BadgeItem.h"
#include "ui/badges/BadgeManager.h"

class BenchBadges : public Component {
public:
    static bool IsEven(const BadgeManager::Arguments& arguments) {
        return BadgeManager::IntArgument(arguments).value_or(0) % 2 == 0;
    }

    REFLECT(BenchBadges, Component, OPERATIONS(IsEven));
};
DEFINE_TYPE(BenchBadges);

namespace {

/// With the frames that the pass is spread over.
double SecondsPerPass(int keys) {
    const Ref<BadgeManager> manager = BadgeManager::instance();
    const Ref<SceneObject> markers = SceneObject::Create("markers");
    for (int key = 0; key < keys; ++key) {
        const Ref<BadgeItem> marker = SceneObject::Create("dot", markers)->AddComponent<BadgeItem>();
        marker->Reflection().Find("keys").Set(Value::Of(Format("BenchBadges.IsEven.{0}", key)));
    }
    Loop::Step();
    const double seconds = SecondsPerCall([&] {
        manager->InvokeCheckBadgePath();
        for (int frame = 0; frame <= keys + 1; ++frame)
            Loop::Step();
    });
    markers->DestroyNow();
    return seconds;
}

} // namespace

FIGURE("badge.scaling") {
    Time::SetClock(Clock::Virtual());
    // In turns, so that a spell of load on the machine does not fall on one side only.
    double few = kInfinity, many = kInfinity;
    for (int round = 0; round < 4; ++round) {
        few = std::min(few, SecondsPerPass(200));
        many = std::min(many, SecondsPerPass(2000));
    }
    return many / few;
}

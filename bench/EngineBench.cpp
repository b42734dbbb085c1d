/*
 * Measures the engine's core without any game content: what inactive objects add to a frame, what
 * a running scene allocates, and how reading JSON into records compares with simdjson's plain
 * parse. The first two step groups of Spinner components through a second of frames on a virtual
 * clock.
 */
#include "engine/Prelude.h"
#include "engine/json/Json.h"
#include "engine/time/Loop.h"
#include "support/Bench.h"

#include <simdjson.h>

namespace {

// Takes part in each phase of a frame: the fixed update changes the angle, the update moves the
// object by it, and the late update reads the resulting position back. A waiting task runs
// alongside.
class Spinner : public Component {
    Task Wait() {
        // Never ends, so each active spinner has a timer pending that comes due about ten times a
        // second.
        for (;;)
            co_await Seconds{0.1};
    }
    void OnEnable() override { StartTask(Wait()); }
    void OnFixedUpdate() override { angle += 1; }
    void OnUpdate() override { Object()->SetLocalPosition({angle, 0, 0}); }
    void OnLateUpdate() override { KeepResult(Object()->Position()); }

    float angle = 0;
};

Ref<SceneObject> MakeSpinners(int count) {
    const Ref<SceneObject> group = SceneObject::Create("group");
    for (int i = 0; i < count; ++i)
        SceneObject::Create("spinner", group)->AddComponent<Spinner>();
    return group;
}

void StepOneSecond() {
    for (int i = 0; i < Loop::TargetFrameRate(); ++i)
        Loop::Step();
}

struct OptionLine {
    int32_t nIndex = 0, nPoint = 0, nGrade = 0, nGroup = 0, nLock = 0;
    RECORD(OptionLine, FIELDS(nIndex, nPoint, nGrade, nGroup, nLock));
};

struct OwnedItem {
    int32_t nItemID = 0;
    int64_t nCount = 0;
    int32_t nEnchant = 0, nExpansionLevel = 0, nStarGradeLevel = 0;
    SharedList<Shared<OptionLine>> RandomAbility;
    std::string szName;
    float fRate = 0;
    RECORD(OwnedItem,
           FIELDS(nItemID, nCount, nEnchant, nExpansionLevel, nStarGradeLevel, RandomAbility, szName, fRate));
};

std::string ItemsJson(int count) {
    SharedList<OwnedItem> items;
    for (int i = 0; i < count; ++i) {
        // i is widened before the multiplication, as the product would overflow a 32-bit int from
        // i = 2148 on.
        items.Add({10001 + i, int64_t{i} * 1'000'003, i % 200, i % 5, i % 3, {}, "Sword of Dawn", 0.25f});
        for (int line = 0; line < 5; ++line)
            items.back().RandomAbility.Add(MakeShared<OptionLine>(OptionLine{line + 1, i * 7, line, 100 + line, 0}));
    }
    return Json::Write(items);
}

} // namespace

FIGURE("engine.inactive_ratio") {
    Time::SetClock(Clock::Virtual());
    MakeSpinners(200);
    const double alone = SecondsPerCall(StepOneSecond);
    // Added after the 200 active ones were timed alone, so the second timing differs by the
    // inactive ones; 1.0 means that they cost nothing.
    MakeSpinners(20'000)->SetActive(false);
    return SecondsPerCall(StepOneSecond) / alone;
}

FIGURE("engine.idle_allocations") {
    Time::SetClock(Clock::Virtual());
    MakeSpinners(200);
    // The first frame's set-up is done here, outside the count.
    Loop::Step();
    return static_cast<double>(CountAllocations(StepOneSecond));
}

FIGURE("json.read_ratio") {
    const std::string text = ItemsJson(1350);
    Report("json.read_kilobytes", static_cast<double>(text.size() / 1000));
    // Both parsers outlive the calls, so simdjson can reuse its buffers; the list of records is
    // new each time.
    simdjson::dom::parser parser;
    JsonReader reader;
    const auto readRecords = [&] {
        SharedList<Shared<OwnedItem>> items;
        reader.Parse(text);
        reader.Read(items);
    };
    return SecondsPerCall(readRecords) / SecondsPerCall([&] { KeepResult(parser.parse(text)); });
}

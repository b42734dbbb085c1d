/*
 * Checks when BadgeManager asks the predicates named by a marker's keys, and when the marker
 * lights. Dots provides the predicates: it logs each question in asked, answers from lit and keeps
 * a late answer's callback in pending. These are static and outlast a test, so tests set lit and
 * take asked before relying on them.
 */
#include "ui/badges/BadgeManager.h"

#include "ui/UITest.h"
#include "ui/badges/BadgeItem.h"

class Dots : public Component {
public:
    // The arguments of a key arrive split at commas, so "Dots.Has.1,2" is logged and looked up as
    // "1+2".
    static bool Has(const BadgeManager::Arguments& arguments) {
        const std::string name = Strings::Join(arguments, "+");
        asked.push_back(name);
        return lit.contains(name);
    }
    // Answers nothing itself; the test calls pending when the answer should arrive. A second
    // question replaces the first callback.
    static void Later(const BadgeManager::Arguments&, BadgeManager::DelegateAsync done) { pending = done; }
    static bool Always() { return true; }
    static bool Throws() { throw std::runtime_error("not loaded yet"); }
    static int Number() { return 1; }
    bool NotStatic() { return true; }

    static inline std::set<std::string> lit;
    static inline std::vector<std::string> asked;
    static inline BadgeManager::DelegateAsync pending;

    REFLECT(Dots, Component, OPERATIONS(Has, Later, Always, Throws, Number, NotStatic));
};
DEFINE_TYPE(Dots);

namespace {

class BadgeManagerTest : public UITest {
protected:
    /// Past the passes of the start.
    BadgeManagerTest() { StepSeconds(1.5); }

    // Takes keys separated by spaces. The frame stepped here lets the first answers reach the
    // marker before it is checked.
    Ref<SceneObject> Marker(std::string_view keys) {
        const Ref<SceneObject> marker = Show(Format(R"(<RedDot BadgeItem.keys="{0}"/>)", keys));
        StepFrames();
        return marker;
    }
    // Empties the log as it reads it, so each check sees the questions since the one before.
    static std::string TakeAsked() { return Strings::Join(std::exchange(Dots::asked, {}), " "); }
};

TEST_F(BadgeManagerTest, KeysResolveToStaticPredicatesOrAreIgnored) {
    Dots::lit = {"1+2", ""};
    for (const char* key : {"Dots.Always", "Dots.Has.1,2", "Dots.Has", "Dots.Has.3.4", "Nobody.Has Dots.Always"})
        EXPECT_TRUE(Marker(key)->ActiveSelf()) << key;
    // An exception counts as unlit and goes no further. An operation that returns an int or needs
    // an object isn't accepted as a predicate.
    for (const char* key : {"Dots", "Nobody.Has", "Dots.Nothing", "Dots.Throws", "Dots.Number", "Dots.NotStatic"})
        EXPECT_FALSE(Marker(key)->ActiveSelf()) << key;
}

TEST_F(BadgeManagerTest, AQueuedKeyIsAskedOnceAndLeavesTheMarkersOtherKeyAlone) {
    Dots::lit = {"a", "b"};
    const Ref<SceneObject> both = Marker("Dots.Has.a Dots.Has.b"), one = Marker("Dots.Has.a");
    // The second marker doesn't ask "a" again; it uses the answer already known.
    EXPECT_EQ(TakeAsked(), "a b");

    Dots::lit.clear();
    for (const char* key : {"Dots.Has.a", "Dots.Unknown", "Dots.Has.a"})
        BadgeManager::InstanceCheck(key);
    StepSeconds(1.2);
    EXPECT_EQ(TakeAsked(), "a");
    // The key b wasn't queued, so its old answer still lights the first marker although lit is now
    // empty.
    EXPECT_TRUE(both->ActiveSelf() && !one->ActiveSelf());

    BadgeManager::StopCheck();
    // Part of a name is enough: "Dot" queues both keys of Dots.
    BadgeManager::InstanceCheckMethodName("Dot");
    // Longer than the wait for a full pass, so a pass that StopCheck failed to stop would ask the
    // keys again.
    StepSeconds(70);
    EXPECT_EQ(TakeAsked(), "a b");
    EXPECT_FALSE(both->ActiveSelf());
}

TEST_F(BadgeManagerTest, AFullPassAsksOneKeyAFrameAndRedrawsAtItsEnd) {
    const Ref<SceneObject> first = Marker("Dots.Has.a Dots.Has.b Dots.Has.c");
    Dots::lit = {"a"};
    TakeAsked();
    ASSERT_TRUE(StepUntil([] { return !Dots::asked.empty(); }, 61));
    for (const char* key : {"a", "b", "c"}) {
        EXPECT_EQ(TakeAsked(), key);
        // The answer for "a" is already true, but the marker stays dark until the pass has asked
        // "c".
        EXPECT_FALSE(first->ActiveSelf());
        StepFrames();
    }
    EXPECT_TRUE(first->ActiveSelf());

    BadgeManager::StartCheck();
    StepUntil([] { return !Dots::asked.empty(); });
    // With its marker gone, the pass must not go on to "b" and "c".
    first->DestroyNow();
    StepSeconds(2);
    EXPECT_EQ(TakeAsked(), "a");
}

TEST_F(BadgeManagerTest, ALateAnswerLightsTheMarkerOrFindsItGone) {
    const Ref<SceneObject> marker = Marker("Dots.Later");
    EXPECT_FALSE(marker->ActiveSelf());
    Dots::pending(true, true);
    EXPECT_TRUE(marker->ActiveSelf());
    BadgeManager::Show("Dots.Later", false);
    EXPECT_FALSE(marker->ActiveSelf());

    marker->DestroyNow();
    // An answer for a destroyed marker must do no harm, and it doesn't light the new marker with
    // the same key.
    Dots::pending(true, true);
    EXPECT_FALSE(Marker("Dots.Later")->ActiveSelf());
}

TEST_F(BadgeManagerTest, MasksWrapAfterSixtyFourKeys) {
    for (int key = 1; key <= 65; ++key)
        Marker(Format("Dots.Has.{0}", key));
    // The nth key takes bit n modulo 64. Key 64 gets bit 0, which is mask 1, and keys 1 and 65
    // share bit 1, which is mask 2.
    EXPECT_EQ(BadgeManager::Get()->LogMask(1), "Dots.Has.64\n");
    EXPECT_EQ(BadgeManager::Get()->LogMask(2), "Dots.Has.1\nDots.Has.65\n");
}

} // namespace

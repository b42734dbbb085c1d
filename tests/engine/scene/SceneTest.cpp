/*
 * Exercises the life of scene objects: the order of component notices, destruction during a walk,
 * cloning, reparenting, calls by name, memory given back and exact point transforms. Most tests
 * use probes that append each notice to one shared trace string, which a test then compares with
 * the expected sequence. A probe can also run a reaction inside a chosen notice, which is how the
 * tests change the tree while the engine is walking it. Frames advance in virtual time, when a
 * test steps them.
 */
#include "engine/scene/Scene.h"

#include "engine/Prelude.h"
#include "engine/os/Device.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <limits>

namespace {

std::string trace;

// Empties the trace as it reads it, so each expectation covers just what happened since the last
// one.
std::string TakeTrace() {
    return std::exchange(trace, {});
}

class LifeProbe : public Component {
public:
    void Note(std::string_view what) {
        trace += Format("{0}.{1} ", Object()->Name().substr(0, 1), what);
        if (what == trigger)
            std::exchange(reaction, {})();
    }

    std::string trigger;
    Callback<> reaction;
    int number = 0;
    SharedList<Ref<LifeProbe>> peers;
    Event<std::string> pinged;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    REFLECT(LifeProbe, Component, FIELDS(number, peers, pinged), OPERATIONS(Note));
};
DEFINE_TYPE(LifeProbe);

/// An inactive parent "p" with the children "a" and "b".
class SceneTest : public testing::Test {
protected:
    // The root is made inactive before any probe is added, so building the tree writes no notices
    // and each test decides when life begins.
    SceneTest() {
        UseVirtualTime();
        root->SetActive(false);
        p = root->AddComponent<LifeProbe>();
        a = SceneObject::Create("a", root)->AddComponent<LifeProbe>();
        b = SceneObject::Create("b", root)->AddComponent<LifeProbe>();
    }

    // Gets create, enable, start and the first update over with, so that a test sees just what it
    // causes afterwards.
    void Activate() {
        root->SetActive(true);
        StepFrames();
        trace.clear();
    }

    static void On(const Ref<LifeProbe>& probe, std::string notice, Callback<> reaction) {
        probe->trigger = std::move(notice);
        probe->reaction = std::move(reaction);
    }

    Ref<SceneObject> root = SceneObject::Create("p");
    Ref<LifeProbe> p, a, b;
};

} // namespace

TEST_F(SceneTest, GivesTheNoticesInOrder) {
    // A disabled component on an active object still gets create and, at the end, destroy, but
    // none of the notices between them.
    b->SetEnabled(false);
    EXPECT_EQ(TakeTrace(), "");
    root->SetActive(true);
    EXPECT_EQ(TakeTrace(), "p.create p.enable a.create a.enable b.create ");
    StepFrames();
    EXPECT_EQ(TakeTrace(), "p.start a.start p.update a.update ");
    // Hiding and showing again repeats disable and enable, but neither create nor start.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(TakeTrace(), "p.disable a.disable p.enable a.enable ");

    // Destroy waits for the frame: the references still hold, and p and a get one more update
    // before they are taken down. Disable goes through the whole tree before the first destroy.
    root->Destroy();
    EXPECT_TRUE(a);
    StepFrames();
    EXPECT_EQ(TakeTrace(), "p.update a.update p.disable a.disable p.destroy a.destroy b.destroy ");
    EXPECT_FALSE(root || p || a || b);
}

TEST_F(SceneTest, NeverCreatesAChildThatItsParentHidesFirst) {
    // Parents are created before their children, so p can hide a before the walk reaches it. Never
    // having been created, a must not be told of its destruction either.
    On(p, "create", [&] { a->Object()->SetActive(false); });
    root->SetActive(true);
    root->DestroyNow();
    EXPECT_THAT(trace, testing::Not(testing::HasSubstr("a.")));
}

TEST_F(SceneTest, SurvivesDestructionInTheMiddleOfAWalk) {
    Activate();
    // During its own update, a destroys itself and then, through the second part of its reaction,
    // the whole tree. So b is gone before its update comes, and its destroy notice tries to add a
    // child to the dying root. That child must get no notices and must not survive.
    On(a, "update", [&] { a->Object()->DestroyNow(); });
    On(b, "destroy", [&] { SceneObject::Create("n", root)->AddComponent<LifeProbe>(); });
    a->reaction += [&] { root->DestroyNow(); };
    StepFrames(2);
    EXPECT_EQ(TakeTrace(), "p.update a.update a.disable a.destroy p.disable b.disable p.destroy b.destroy ");
    EXPECT_TRUE(Scene::AllRoots().empty());
}

TEST_F(SceneTest, LogsAnExceptionAndStepsTheRest) {
    Activate();
    // Calling through an empty reference throws. The trace already holds "a.update " by then, and
    // b must still get its update.
    On(a, "update", [] { Ref<LifeProbe>()->Note("never"); });
    const ExpectLog expected("null or destroyed");
    StepFrames();
    EXPECT_EQ(TakeTrace(), "p.update a.update b.update ");
}

TEST_F(SceneTest, ClonesLiveValuesAndRemapsOnlyWhatIsInside) {
    const auto outsider = SceneObject::Create("o")->AddComponent<LifeProbe>();
    // One peer lies inside the cloned tree and one outside: the first must become the copy's own
    // child, the second must stay the same object. The handler that names b must likewise point to
    // the copy's b.
    p->number = 5;
    p->peers = {a, outsider};
    p->pinged.handlers.push_back({b, "Note", {}});
    p->pinged.AddListener([](const std::string&) { trace += "listener "; });

    const Ref<LifeProbe> copy = Instantiate(p);
    // The new name gives the copied child its own letter in the trace, which tells its call from
    // one to the original b.
    copy->Object()->Find("b")->SetName("c");
    EXPECT_EQ(copy->Object()->Name(), "p(Clone)");
    EXPECT_EQ(copy->number, 5);
    EXPECT_EQ(copy->peers[0]->Object(), copy->Object()->Find("a"));
    EXPECT_EQ(copy->peers[1], outsider);
    EXPECT_EQ(p->peers[0], a);
    trace.clear();
    copy->pinged("ping");
    // The listener added in code is not cloned, or "listener " would show here as well.
    EXPECT_EQ(TakeTrace(), "c.ping ");
}

TEST_F(SceneTest, ReparentsKeepingEitherPose) {
    // The child's local point (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to
    // (2, 0, 0) and moved to (12, 0, 0). Keeping the world pose, a takes on the parent's scale of
    // 2, while b keeps its local numbers.
    root->SetLocalPosition({10, 0, 0});
    root->SetLocalEulerAngles({0, 90, 0});
    root->SetLocalScale({2, 2, 2});
    for (const auto& probe : {a, b})
        probe->Object()->SetLocalPosition({0, 0, 1});
    a->Object()->SetParent(nullptr);
    b->Object()->SetParent(nullptr, false);
    EXPECT_LT(Distance(a->Object()->Position(), {12, 0, 0}), 1e-4);
    EXPECT_EQ(a->Object()->LocalScale(), Vec3(2, 2, 2));
    EXPECT_EQ(b->Object()->Position(), Vec3(0, 0, 1));
    // Out from under the inactive root, both come to life at once.
    EXPECT_EQ(TakeTrace(), "a.create a.enable b.create b.enable ");
}

TEST_F(SceneTest, CallsByNameWhileInactiveAndUntilDestroyed) {
    root->SendMessage("Note", Value::Of("message"));
    // No argument is given, so Note gets an empty text and writes "a. ". That equals the untouched
    // trigger, so the empty reaction is called too, and must do nothing. The same call made twice
    // is queued twice.
    a->Invoke("Note", 0.1f);
    a->Invoke("Note", 0.1f);
    b->InvokeRepeating("Note", 0.2f, 0.2f);
    p->Invoke("Note", 0.1f);
    p->CancelInvoke("Note");
    // The repeats fall at 0.2 and 0.4 seconds, and the object is gone before the one at 0.6.
    b->Object()->Destroy(0.5f);
    StepSeconds(1);
    EXPECT_EQ(TakeTrace(), "p.message a. a. b. b. ");
    EXPECT_FALSE(a->IsInvoking("Note"));
}

// A sanitizer's allocator keeps pages of its own, which the C library's allocator cannot hand back.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
namespace {

/// Rows of text, as a panel's cells hold them.
class Ballast : public Component {
public:
    void Fill(int count, size_t size) {
        for (int i = 0; i < count; ++i)
            rows.emplace_back(size, 'x');
    }

private:
    std::vector<std::string> rows;

    REFLECT(Ballast, Component);
};
DEFINE_TYPE(Ballast);

} // namespace

// The rows hold 400 * 128 * 500 = 25.6 million bytes of text, in strings too long to be stored
// inside the string object. Half of that must come back, which leaves room for what the allocator
// keeps.
TEST(SceneMemoryTest, GivesBackThePagesOfALargeTreeOnceItIsDestroyed) {
    constexpr int kRows = 400, kCount = 128;
    constexpr size_t kSize = 500;
    constexpr int64_t kHeld = int64_t(kRows) * kCount * kSize;
    UseVirtualTime();
    const Ref<SceneObject> panel = SceneObject::Create("panel");
    for (int i = 0; i < kRows; ++i)
        SceneObject::Create("row", panel)->AddComponent<Ballast>()->Fill(kCount, kSize);
    // Something made later stays, so the freed pages lie below the top of the heap, where freeing alone keeps them.
    const Ref<SceneObject> later = SceneObject::Create("later");
    later->AddComponent<Ballast>()->Fill(1, kSize);
    const int64_t held = Device::UsedMemoryBytes();
    panel->Destroy();
    // Destroy is put off until the frame, so memory can be measured only after a step.
    StepFrames();
    EXPECT_LT(Device::UsedMemoryBytes(), held - kHeld / 2);
    later->DestroyNow();
}
#endif

TEST(ScenePoseTest, TakesAPointIntoAnUnturnedObjectWithTheBitsOfTheFullProduct) {
    // Zeros of either sign are where a shortcut would go wrong; a battle replayed from a seed tells every bit.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const std::vector<float> components = {0.0f, -0.0f, 1.5f, -2.25f, 1e-30f, -3e38f, kInfinity};
    // Comparing bits tells -0 from 0, which == does not, and lets a NaN equal the same NaN.
    const auto bits = [](Vec3 point) { return std::bit_cast<std::array<uint32_t, 3>>(point); };
    const Ref<SceneObject> object = SceneObject::Create("unturned");
    for (int signs = 0; signs < 8; ++signs) {
        // Each of the three low bits of signs makes one zero negative: 5 gives -0 for x and z. All
        // eight are the same rotation, yet can give zeros of different sign.
        const Quat none{signs & 1 ? -0.0f : 0.0f, signs & 2 ? -0.0f : 0.0f, signs & 4 ? -0.0f : 0.0f, 1};
        for (const Vec3 place : {Vec3(), Vec3(-0.0f, -0.0f, -0.0f), Vec3(1.5f, -0.0f, 2)})
            for (const Vec3 scale : {Vec3::One(), Vec3(2, 1, 0.5f), Vec3(1, 0, 1)}) {
                object->SetLocalPosition(place);
                object->SetLocalRotation(none);
                object->SetLocalScale(scale);
                for (const float x : components)
                    for (const float y : components)
                        for (const float z : components) {
                            // This is the long way round: subtract the place, turn by the inverse,
                            // then divide by the scale, where an axis of scale 0 gives 0 instead
                            // of a division.
                            Vec3 expected = none.Inverse() * (Vec3(x, y, z) - place);
                            for (const int axis : {0, 1, 2})
                                expected[axis] = scale[axis] != 0 ? expected[axis] / scale[axis] : 0;
                            ASSERT_EQ(bits(object->InverseTransformPoint({x, y, z})), bits(expected))
                                << x << " " << y << " " << z << " turn signs " << signs << " at " << ToText(place);
                        }
            }
    }
    object->Destroy();
}

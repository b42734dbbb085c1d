/*
 * Runs small clips and state graphs on animators and checks which events are heard, which state is
 * reached and where the posed objects stand. The fixture defines all clips and graphs as markup
 * and spawns one animator whose object also carries a ClipEventLog, the component that clip events
 * call by name. Tests then either step the world or call Advance directly to control the exact
 * time. Rouser and ClearsParameter act from inside a running step, which is where the order of
 * work matters most.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "support/ExpectLog.h"
#include "support/WorldFixture.h"

using testing::ElementsAre;

// Records the calls in the order they arrive. Hit also shows that the argument text of an event,
// such as "2", is converted to the number the operation takes.
class ClipEventLog : public Component {
public:
    void Hit(int32_t number) {
        heard.push_back(Format("hit {0}", number));
        // Deactivates the object while its animator is still sending events, so the animator has
        // to cope with being reset in the middle of a step.
        if (hidesWhenHit)
            Object()->SetActive(false);
    }
    void Say(std::string word) { heard.push_back(std::move(word)); }

    std::vector<std::string> heard;
    bool hidesWhenHit = false;

    REFLECT(ClipEventLog, Component, OPERATIONS(Hit, Say));
};
DEFINE_TYPE(ClipEventLog);

/// Pulls the trigger "attack" of other animators from a clip's event; first, if asked, hides and shows them, or turns
/// them off and on, as a pool does.
class Rouser : public Component {
public:
    // Recycle switches the whole object off and on, Restart just the animator component. Both
    // happen before the trigger is set, since deactivation resets parameters.
    enum class First { Nothing, Recycle, Restart };

    void Rouse() {
        for (const Ref<Animator>& sleeper : sleepers) {
            if (first == First::Recycle) {
                sleeper->Object()->SetActive(false);
                sleeper->Object()->SetActive(true);
            } else if (first == First::Restart) {
                sleeper->SetEnabled(false);
                sleeper->SetEnabled(true);
            }
            sleeper->SetTrigger("attack");
        }
        // Set after all sleepers have been triggered; the test steps frame by frame until it sees
        // this.
        roused = true;
    }

    std::vector<Ref<Animator>> sleepers;
    First first = First::Nothing;
    bool roused = false;

    REFLECT(Rouser, Component, OPERATIONS(Rouse));
};
DEFINE_TYPE(Rouser);

// Takes back the request that led into the state. The graph's transition on action=7 leads to
// Attack from any state and restarts it, so without this it would be taken again and again while
// the value stays 7.
class ClearsParameter : public StateBehaviour {
    void OnStateEnter(Animator& animator) override { animator.SetInt(parameter, 0); }

    std::string parameter;

    REFLECT(ClearsParameter, StateBehaviour, FIELDS(parameter));
};
DEFINE_TYPE(ClearsParameter);

namespace {

class AnimatorTest : public WorldFixture {
protected:
    AnimatorTest() {
        // Event and key times are fractions of the clip: the event at 0.5 in the two-second Swing
        // comes after one second. Swing lists its events out of order on purpose. A transition
        // without "from" applies in any state, and one without "when" follows once the clip has
        // ended. Nap is short and does not loop, so a Sleeper soon has nothing left to play.
        Define("animations", R"(
            <Clip name="Wait" length="1" loop="true"><Event at="1" call="Say" argument="round"/></Clip>
            <Clip name="Swing" length="2">
              <Track target="Chest" position="0: 0; 1: 0 2 0" linear="true"/>
              <Event at="1" call="Say" argument="end"/>
              <Event at="0" call="Say" argument="start"/>
              <Event at="0.5" call="Hit" argument="2"/>
            </Clip>
            <Graph name="Sparrer">
              <Trigger name="attack"/> <Bool name="die"/> <Int name="action"/> <Float name="haste" value="1"/>
              <State name="Idle" clip="Wait"/>
              <State name="Attack" clip="Swing" speed="haste"><ClearsParameter parameter="action"/></State>
              <State name="Dead" clip="Wait" final="true"/>
              <Transition to="Dead" when="die"/>
              <Transition from="Idle" to="Attack" when="attack" blend="0"/>
              <Transition to="Attack" when="action=7" restart="true"/>
              <Transition from="Attack" to="Idle"/>
            </Graph>
            <Clip name="Nap" length="0.1"/>
            <Clip name="Reveille" length="1"><Event at="0.5" call="Rouse"/></Clip>
            <Graph name="Sleeper">
              <Trigger name="attack"/>
              <State name="Idle" clip="Nap"/> <State name="Attack" clip="Swing"/>
              <Transition from="Idle" to="Attack" when="attack" blend="0"/>
            </Graph>
            <Graph name="Gappy"><State name="Idle" clip="Unmade"/></Graph>
            <Graph name="Broken"><State name="Idle" clip="Wait"/><Transition to="Nowhere"/></Graph>)");
        // Chest starts away from the origin, which shows whether a track adds to the rest position
        // or replaces it.
        object = Spawn(
            R"(<Animator graph="Sparrer" script="ClipEventLog"><Object name="Chest" position="1 0 0"/></Animator>)");
        animator = object->GetComponent<Animator>();
        events = object->GetComponent<ClipEventLog>();
    }

    Ref<SceneObject> object;
    Ref<Animator> animator;
    Ref<ClipEventLog> events;
};

} // namespace

// At haste 2 the two-second Swing lasts one second. After 0.45 s it stands at 0.45, just short of
// the hit at 0.5. Speed 0 freezes it there, and another 0.7 s carries it past the end and back to
// Idle, where it stays because the trigger was used up.
TEST_F(AnimatorTest, AnAttackSendsItsEventsOnTimeAndUsesUpItsTrigger) {
    animator->SetTrigger("attack");
    animator->SetFloat("haste", 2);
    StepSeconds(0.45);
    EXPECT_THAT(events->heard, ElementsAre("start"));

    animator->SetSpeed(0);
    StepSeconds(3);
    EXPECT_THAT(events->heard, ElementsAre("start"));

    animator->SetSpeed(1);
    StepSeconds(0.7);
    EXPECT_THAT(events->heard, ElementsAre("start", "hit 2", "end"));
    EXPECT_EQ(animator->CurrentState().name, "Idle");
}

// Progress counts whole rounds, so 2.5 s of the one-second loop read 2.5 and sound "round" twice.
// The infinite step has to finish: it sends the rest of Attack but no endless rounds of Idle.
TEST_F(AnimatorTest, ALongStepSkipsNoEvent) {
    animator->Advance(2.5f);
    EXPECT_FLOAT_EQ(animator->CurrentState().progress, 2.5f);
    animator->Play("Attack");
    animator->Advance(kInfinity);
    EXPECT_THAT(events->heard, ElementsAre("round", "round", "start", "hit 2", "end"));
}

TEST_F(AnimatorTest, BehavioursConsumeRequestsAndFinalStatesHold) {
    for (int request = 0; request < 2; ++request) {
        animator->SetInt("action", 7);
        StepSeconds(0.2);
    }
    // Two requests give two starts, the second by restarting Attack while it plays. More than two
    // would mean that the value 7 had not been cleared on entry.
    EXPECT_THAT(events->heard, ElementsAre("start", "start"));

    animator->SetBool("die", true);
    animator->SetInt("action", 7);
    StepSeconds(0.2);
    animator->SetBool("die", false);
    StepSeconds(0.2);
    // Dead is final. Neither the cleared "die" nor the action still waiting at 7 leads out of it.
    EXPECT_EQ(animator->CurrentState().name, "Dead");
}

TEST_F(AnimatorTest, DeactivationResetsEverythingEvenFromInsideAnEvent) {
    events->hidesWhenHit = true;
    animator->SetFloat("haste", 3);
    animator->Play("Attack");
    animator->Advance(0.1f);
    // The first step sent "start" at 0.15 of the clip. This one would reach the end, but the hit
    // hides the object, so "end" is never sent and state, parameter and pose all go back to their
    // beginnings.
    animator->Advance(5);
    EXPECT_THAT(events->heard, ElementsAre("start", "hit 2"));
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    EXPECT_EQ(animator->GetFloat("haste"), 1);
    EXPECT_EQ(object->Find("Chest")->LocalPosition(), Vec3(1, 0, 0));
}

// One second is half of Swing, so Chest is raised by half of 2, from (1, 0, 0) to (1, 1, 0). Plain
// objects are there right after Advance, while a model's bones wait for ApplyPose.
TEST_F(AnimatorTest, PlainObjectsMoveAtOnceAndBonesOnlyWhenAsked) {
    animator->Play("Attack");
    animator->Advance(1);
    EXPECT_THAT(object->Find("Chest")->LocalPosition(), IsNear(Vec3(1, 1, 0)));

    const Ref<SceneObject> figure = Spawn(R"(<MeshRenderer model="BipedRig" Animator.clip="Swing"/>)");
    const Ref<SceneObject> chest = figure->FindDescendant("Chest");
    const Vec3 atRest = chest->LocalPosition();
    figure->GetComponent<Animator>()->Advance(1);
    EXPECT_EQ(chest->LocalPosition(), atRest);
    figure->GetComponent<Animator>()->ApplyPose();
    EXPECT_THAT(chest->LocalPosition(), IsNear(atRest + Vec3::Up()));
}

TEST_F(AnimatorTest, WhatCanvasesPoseWhenTheyDrawStandsAsIfPosedInEveryStep) {
    const auto swinger = [&] {
        return Spawn(
            R"(<Animator clip="Swing" script="ClipEventLog"><Object name="Chest" position="1 0 0"/></Animator>)");
    };
    const Ref<SceneObject> eager = swinger();
    const Ref<SceneObject> drawn = swinger();
    // From here on the steps advance the clip but leave the object where it was until
    // ApplyCanvasPoses runs.
    drawn->GetComponent<Animator>()->PoseWhenCanvasesDraw();
    StepSeconds(0.6);
    EXPECT_EQ(drawn->Find("Chest")->LocalPosition(), Vec3(1, 0, 0));

    Animator::ApplyCanvasPoses();
    EXPECT_EQ(drawn->Find("Chest")->LocalPosition(), eager->Find("Chest")->LocalPosition());
    // Rules out that the two agree merely because neither has moved.
    EXPECT_NE(drawn->Find("Chest")->LocalPosition(), Vec3(1, 0, 0));
}

// An animator with nothing left to play has to resume in its own place in the order. The one
// stepped before the rouser has had its turn in that frame and starts in the next; the one after
// it starts in the same frame.
TEST_F(AnimatorTest, AnimatorsThatHavePlayedOutKeepTheirTurnsWhenWoken) {
    const auto sleeper = [&] { return Spawn(R"(<Animator graph="Sleeper" script="ClipEventLog"/>)"); };
    const auto heard = [](const Ref<SceneObject>& object) { return object->GetComponent<ClipEventLog>()->heard; };
    for (const Rouser::First first : {Rouser::First::Nothing, Rouser::First::Recycle, Rouser::First::Restart}) {
        SCOPED_TRACE(ToInt(first));
        // Enabled before and after the one whose event wakes them, which is their order of stepping.
        const Ref<SceneObject> before = sleeper();
        const Ref<Rouser> rouser = Spawn(R"(<Animator clip="Reveille" script="Rouser"/>)")->GetComponent<Rouser>();
        const Ref<SceneObject> after = sleeper();
        rouser->first = first;
        rouser->sleepers = {before->GetComponent<Animator>(), after->GetComponent<Animator>()};
        while (!rouser->roused)
            StepFrames();
        EXPECT_TRUE(heard(before).empty());
        EXPECT_THAT(heard(after), ElementsAre("start"));
        StepFrames();
        EXPECT_THAT(heard(before), ElementsAre("start"));
        // The remaining steps do not depend on how the sleepers were woken, so one round covers
        // them.
        if (first != Rouser::First::Nothing)
            continue;

        // Played out again, a jump or a change of graph wakes them.
        StepSeconds(3);
        before->GetComponent<Animator>()->Play("Attack");
        after->GetComponent<Animator>()->SetGraph("Sparrer");
        after->GetComponent<Animator>()->SetTrigger("attack");
        StepFrames();
        EXPECT_THAT(heard(before), ElementsAre("start", "hit 2", "end", "start"));
        EXPECT_THAT(heard(after), ElementsAre("start", "hit 2", "end", "start"));
    }
}

TEST_F(AnimatorTest, ABrokenGraphIsReportedOnceAndDoesNothing) {
    const ExpectLog error("\"Nowhere\" is not declared");
    animator->SetGraph("Broken");
    animator->SetTrigger("attack");
    StepSeconds(0.1);
    EXPECT_TRUE(animator->Clips().empty());
    // One report in total, although a trigger was set and several frames ran on the refused graph.
    EXPECT_EQ(error.Count(), 1);
}

TEST_F(AnimatorTest, AMissingClipStandsStillWithOneWarning) {
    const ExpectLog warning("Unmade");
    animator->SetGraph("Gappy");
    StepSeconds(0.1);
    // The missing clip keeps its entry in the list, so the graph stays usable, unlike a broken
    // one, which lists no clips.
    EXPECT_EQ(animator->Clips().size(), 1);
    EXPECT_EQ(warning.Count(), 1);
}

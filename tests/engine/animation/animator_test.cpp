/*
 * Plays one small gun controller on a spawned object and checks which state, pose and notes come
 * out after a known number of steps. The fixture writes the controller into a temporary package,
 * mounts it and spawns an object whose Animator loads it, in that order. The tests then set
 * triggers and parameters, step, and read the result from the Animator, the Arm's transform and
 * the Probe. Sixty steps make one second in all the figures.
 */
#include "engine/animation/animator.h"

#include "engine/animation/state_behaviour.h"
#include "probe.h"
#include "support/temp_folder.h"

using namespace engine;
using support::Near;

namespace {

// Sets Hits to 0 when the machine starts. The controller gives it 9, which would satisfy `Hits >
// 2` and send every test straight to Death.
struct Herald : StateBehaviour {
    void OnMachineEnter(Animator& animator) const override { animator.SetInt("Hits", 0); }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) const override {
        if (state.Is("Death")) animator.GetComponent<Probe>()->Note("dead");
    }
};

// Fire has no length of its own and gets 0.5 s from its last key. Fill, at 0.001 s, is much
// shorter than a step. Idle and Fill leave the Arm alone, so in them it should stand at its rest
// position.
constexpr const char* kController = R"(
behaviours: Herald
parameters: {Fire: trigger, Fill: trigger, Hits: 9, Pace: 1}
states:
  Idle: {wrap: Loop, length: 1}
  Fire: {speedParameter: Pace, tracks: {Arm: {position.z: {0: 0, 0.5: -5}}}, events: [[0.5, Note, bang]]}
  Fill: {length: 0.001}
  Death: {tracks: {Arm: {position.y: 0}}}
transitions:
  - {from: Idle, to: Fire, when: Fire}
  - {from: Idle, to: Fill, when: Fill}
  - {from: [Fire, Fill], to: Idle, exit: 1}
  - {from: any, to: Death, when: Hits > 2, fade: 1}
)";

class Animators : public AnimationTest {
protected:
    Animators() {
        StateBehaviour::Register<Herald>();
        package.Write("gun.animator", SaveValue(Yaml(kController)));
        Resources::Mount(package.Path());
        root = Spawn("{components: {Probe: {}, Animator: {controller: Gun}}, children: {Arm: {position: [1, 4, 3]}}}");
        animator = root->GetComponent<Animator>();
        probe = root->GetComponent<Probe>();
        arm = root->GetTransform()->Find("Arm");
    }

    support::TempFolder package;
    Ref<Object> root;
    Ref<Animator> animator;
    Ref<Probe> probe;
    Ref<Transform> arm;
};

// Both triggers are set at once; Fire goes first and Fill stays pending until Idle returns. At
// Pace 10 the half second of Fire lasts 0.05 s, or three steps. Fill is over within a step, yet is
// still the current state for one.
TEST_F(Animators, TriggersWaitTheirTurnAndEveryStateIsSeen) {
    animator->SetTrigger("Fill");
    animator->SetTrigger("Fire");
    animator->SetFloat("Pace", 10);
    std::string seen;
    for (int i = 0; i < 7; ++i) {
        Step();
        seen += animator->CurrentState().name + ' ';
    }
    EXPECT_EQ(seen, "Fire Fire Fire Idle Fill Idle Idle ");
    EXPECT_EQ(probe->notes, "bang");
    EXPECT_TRUE(Near(arm->LocalPosition(), {1, 4, 3}));
}

// The first step enters Death in spite of the waiting Fire. The other 15 are a quarter of the
// one-second fade, which takes y from 4 to 3. Hits stays above 2 afterwards, so a single "dead"
// shows that Death isn't entered again.
TEST_F(Animators, AnyStateWinsFadesAndDoesNotRestartItself) {
    animator->SetTrigger("Fire");
    animator->SetInt("Hits", 3);
    Step(16);
    EXPECT_TRUE(animator->IsIn("Death"));
    EXPECT_TRUE(Near(arm->LocalPosition(), {1, 3, 3}));
    Step(60);
    EXPECT_FALSE(animator->IsFading());
    EXPECT_EQ(arm->LocalPosition().y, 0);
    EXPECT_EQ(probe->notes, "dead");
}

TEST_F(Animators, PlayFromAnyMomentFreezeAndRunBackwards) {
    animator->Play("Fire", 0.5f);
    // Advancing by zero applies the pose without moving time. Halfway through Fire is 0.25 s,
    // where z is halfway to -5.
    animator->Advance(0);
    EXPECT_NEAR(arm->LocalPosition().z, -2.5f, 1e-4f);
    animator->SetSpeed(0);
    Step(60);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0.5f);
    animator->SetSpeed(1);
    // Pace -2 plays the 0.5 s clip backwards in 0.25 s. Nine steps are 0.15 s, or 0.6 of it, so
    // 0.5 falls to -0.1: time may run below zero.
    animator->SetFloat("Pace", -2);
    Step(9);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, -0.1f, 1e-4f);
    EXPECT_EQ(animator->CurrentState().length, 0.25f);
}

// Fire would be over after 30 steps, so still being in it after 60 shows that disabling stops its
// time. Deactivation also drops the pending Fill trigger, or the last step would enter Fill.
TEST_F(Animators, DeactivationStartsAfreshButDisablingOnlyPauses) {
    animator->Play("Fire");
    animator->SetTrigger("Fill");
    animator->SetEnabled(false);
    Step(60);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->IsIn("Fire"));
    root->SetActive(false);
    root->SetActive(true);
    Step();
    EXPECT_TRUE(animator->IsIn("Idle"));
}

TEST_F(Animators, AnOverrideSwapsClipsAndLeavesItsBaseAlone) {
    animator->SetController(AnimatorController::FromValue(Yaml("{base: Gun, clips: {Fire: {name: Jab, length: 2}}}")));
    animator->SetTrigger("Fire");
    // One step enters Fire and sixty more play one second of the two-second Jab.
    Step(61);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 1e-4f);
    EXPECT_EQ(animator->ClipLength("Jab"), 2);
    EXPECT_EQ(Resources::Load<AnimatorController>("Gun")->FindClip("Fire")->Length(), 0.5f);
}

TEST_F(Animators, StatesTakeAModelsClipsByName) {
    package.Write("models/m/walk.clip", SaveValue(Yaml("{name: Walk, length: 0.5}")));
    animator->SetController(
        AnimatorController::FromValue(Yaml("{model: Models/M, states: {Walk: {wrap: Loop, events: [[0.1, Note, s]]}, "
                                           "Run: {from: Walk}, Wait: {clip: null}}}")));
    // In 1.5 s the half-second loop passes 0.1 s three times. Run borrows the clip of Walk, and
    // Wait declares that it has none, since the model has no clip of that name.
    Step(90);
    EXPECT_EQ(probe->notes, "sss");
    EXPECT_EQ(animator->ClipLength("Run"), 0.5f);
}

TEST_F(Animators, MistakesAreRejected) {
    for (const char* controller : {"{states: {}}", "{states: {A: {}}, start: B}", "{states: {A: {behaviours: Nobody}}}",
                                   "{states: {A: {}}, transitions: [{from: A, to: A}]}",
                                   "{states: {A: {}}, transitions: [{from: A, to: A, when: Go}]}",
                                   "{model: Models/M, states: {Fly: {}}}", "{base: Gun, clips: {Fly: {}}}"}) {
        EXPECT_THROW(AnimatorController::FromValue(Yaml(controller)), ContentError) << controller;
    }
    // The controller itself loads, but this object has no Probe to receive its Note event, which
    // shows up only when the Animator is validated against its object.
    const auto deaf = Author("{components: {Animator: {controller: Gun}}, children: {Arm: {}}}");
    EXPECT_THROW(deaf->GetComponent<Animator>()->Validate(), ContentError);
}

}  // namespace

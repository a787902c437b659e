/*
 * Checks the life of objects, components, routines and scenes by having components write their
 * hooks into one shared journal. Witness records who was called and Stepper which part of a step
 * is running; a test steps the game, then takes the text with Journal() and compares the order.
 * Routines are checked by counters instead, since Count adds one at its start and one more after
 * each wait.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Journal() empties it on reading, so an expected text covers only what happened since the last
// reading.
std::string journal;

/// Writes its hooks and what it refers to into the journal.
struct Witness : Component {
    enum class Mood { Calm, Wild };

    static void Describe(Schema<Witness>& schema) {
        // Only these fields can be set from a template; onUpdate is left out and is given by the
        // test in code.
        schema.Field("other", &Witness::other).Field("nodes", &Witness::nodes).Field("mood", &Witness::mood);
    }

    void Note(std::string_view hook) const { journal += fmt::format("{}:{} ", Name(), hook); }
    // Names the other witness if it is already known, which shows that references are resolved
    // before OnCreate.
    void OnCreate() override { Note(other ? "create>" + other->Name() : "create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        // Emptied before the call, so it runs once, and the callback may assign a new one.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Ref<Witness> other;
    std::vector<Ref<Object>> nodes;
    Mood mood = Mood::Calm;
    std::function<void()> onUpdate;
};

/// Writes into the journal each part of a step that reaches it.
struct Stepper : Component {
    static void Describe(Schema<Stepper>& schema) { schema.Method("Beat", &Stepper::Beat); }

    static Routine Each(Wait (*wait)(), const char* part) {
        for (;;) {
            // Waits before it writes, so starting the routine leaves no entry; the first one marks
            // the first time the wait is over.
            co_await wait();
            journal += fmt::format("{} ", part);
        }
    }
    void Start() override {
        StartRoutine(Each(NextStep, "routine"));
        StartRoutine(Each(EndOfFrame, "frame-end"));
    }
    void PhysicsUpdate() override { journal += "physics "; }
    void Update() override {
        journal += "update ";
        // Destroy only takes effect at the end of the step, so LateUpdate and the frame end still
        // follow.
        if (std::exchange(destroyNow, false)) Destroy(GetObject());
    }
    void Beat() { journal += "event "; }
    void LateUpdate() override { journal += "late "; }
    void OnDestroy() override { journal += "destroy "; }

    bool destroyNow = false;
};

struct SceneTest : support::GameTest {
    // Templates name components by text, so both types have to be registered before a test spawns
    // any.
    SceneTest() { RegisterComponents<Witness, Stepper>(); }

    static std::string Journal() { return std::string(Trim(std::exchange(journal, ""))); }
    static Ref<Witness> Add(std::string name) { return Object::Create(std::move(name))->AddComponent<Witness>(); }
    Ref<Component> Host() { return Object::Create("Host")->AddComponent<Component>(); }
};

// The wait stands in the loop's increment, so the first count comes at once and n finished waits
// give n + 1. The counter must outlive the routine.
Routine Count(int* count, Wait (*wait)()) {
    for (;; co_await wait()) ++*count;
}

TEST_F(SceneTest, HooksRunInTheOrderOfALife) {
    const auto a = SpawnYaml(R"({name: A, components: {Witness: {other: B}},
                                 children: {B: {components: {Witness: {}}}, C: {active: false, components: {Witness: {}}}}})");
    // Each hook runs through the whole tree before the next begins. C is inactive and stays
    // silent, here and at the destruction below, as it was never created.
    EXPECT_EQ(Journal(), "A:create>B B:create A:enable B:enable");
    Step();
    EXPECT_EQ(Journal(), "A:start B:start A:update B:update A:late B:late");

    a->GetComponent<Witness>()->onUpdate = [&] { Destroy(a); };
    Step();
    // A asks for destruction in its update, yet the step is finished for both before the subtree
    // goes.
    EXPECT_EQ(Journal(), "A:update B:update A:late B:late A:disable B:disable A:destroy B:destroy");
}

TEST_F(SceneTest, AStepRunsPhysicsUpdatesRoutinesAnimationLateUpdatesTheFrameEndAndThenDestruction) {
    // The clip's event falls between the first step and the second, when the first physics step is also due.
    const auto node =
        SpawnYaml("{components: {Stepper: {}, ClipPlayer: {autoPlay: true, clip: {events: [[0.025, Beat]]}}}}");
    Step();
    // No physics yet, as 1/60 s is less than its step of 1/50 s. The wait for the next step is not
    // over either, but the end of this frame is.
    EXPECT_EQ(Journal(), "update late frame-end");
    Step();
    EXPECT_EQ(Journal(), "physics update routine event late frame-end");
    node->GetComponent<Stepper>()->destroyNow = true;
    Step();
    // Three steps make 0.05 s, past the second physics step at 0.04 s. The event at 0.025 s lies
    // behind.
    EXPECT_EQ(Journal(), "physics update routine late frame-end destroy");
}

TEST_F(SceneTest, AnInactiveObjectIsCreatedWhenFirstActivatedAndStartedOnce) {
    const auto a = SpawnYaml("{name: A, active: false, components: {Witness: {}}}");
    Step();
    EXPECT_EQ(Journal(), "");
    // The second round lacks create and start, which happen once in a life, while enable and
    // disable repeat.
    for (const char* expected :
         {"A:create A:enable A:start A:update A:late A:disable", "A:enable A:update A:late A:disable"}) {
        a->SetActive(true);
        Step();
        a->SetActive(false);
        EXPECT_EQ(Journal(), expected);
    }
}

TEST_F(SceneTest, ADeadHandleStaysDeadAndUsingItCostsOnlyThatHook) {
    const auto victim = Add("Victim"), user = Add("User");
    DestroyNow(victim->GetObject());
    // A newcomer after the death: the old handle must not come to mean it.
    Add("Heir");
    EXPECT_FALSE(victim);

    const support::LogCapture log;
    user->onUpdate = [victim] { victim->Note("ghost"); };
    Step();
    EXPECT_THAT(log.Text(), HasSubstr("User (Witness): used a handle whose target was destroyed"));
    // No ghost stands between the two entries: the bad use ended User's hook, and Heir still had
    // its update.
    EXPECT_THAT(Journal(), HasSubstr("User:update Heir:update"));
}

TEST_F(SceneTest, ClonesRemapInnerReferencesAndKeepOuterOnes) {
    const auto root = SpawnYaml(R"({name: Root, children: {Outside: {},
        Row: {components: {Witness: {other: Cell, nodes: [., Cell, Outside], mood: Wild}}, children: {Cell: {components: {Witness: {}}}}}}})");
    const auto row = root->GetComponentInChildren<Witness>();
    const auto copy = Instantiate(row);

    const auto cell = copy->GetTransform()->Find("Cell");
    EXPECT_EQ(copy->other, cell->GetComponent<Witness>());
    // The object itself and its Cell are replaced by their copies, but Outside is not part of the
    // copied tree and stays the same object.
    EXPECT_EQ(copy->nodes, (std::vector{copy->GetObject(), cell->GetObject(), FindObject("Root/Outside")}));
    EXPECT_EQ(copy->mood, Witness::Mood::Wild);
    // The original still refers to its own Cell.
    EXPECT_EQ(row->other->Path(), "Root/Row/Cell");
}

TEST_F(SceneTest, MistakesInATemplateNameTheirLine) {
    // Lines count from 1. In the case with two objects called X, neither is nearer than the other,
    // so the name is refused rather than resolved to one of them.
    const std::pair<const char*, const char*> cases[] = {
        {"components:\n  Nobody: {}", ":2: unknown component"},
        {"components:\n  Witness:\n    oops: 1", ":3: unknown field"},
        {"components:\n  Witness: {other: Gone}", ":2: there is no \"Gone\""},
        {"components:\n  Witness: {mood: Sad}", "none of: Calm Wild"},
        {"components: {Witness: {nodes: [X]}}\nchildren: {A: {children: {X: {}}}, B: {children: {X: {}}}}", "may mean"},
        {"extends: ../escape", "there is no template"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { SpawnYaml(yaml); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST_F(SceneTest, RoutinesEndWithDeactivationButNotWithDisabling) {
    const auto host = Host();
    int count = 0;
    const RoutineHandle handle = host->StartRoutine(Count(&count, NextStep));
    // Counted at the start, before any step.
    EXPECT_EQ(count, 1);
    host->SetEnabled(false);
    Step(2);
    EXPECT_EQ(count, 3);

    host->GetObject()->SetActive(false);
    host->GetObject()->SetActive(true);
    Step(2);
    // Reactivating does not revive the routine: it was ended, not paused.
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(handle.Done());
    // Stopping a routine that is already done must do no harm.
    handle.Stop();
}

Routine DestroyOwnObject(Ref<Component> host, int* reached) {
    co_await NextStep();
    DestroyNow(host->GetObject());
    // Still runs, though the owner is gone: a routine can only be cut off where it waits. The
    // second increment would make it 2.
    ++*reached;
    co_await NextStep();
    ++*reached;
}

Routine Await(Routine inner, int* reached) {
    // If the outer routine went on after the inner one was dropped, the added 10 would show in the
    // count.
    co_await inner;
    *reached += 10;
}

TEST_F(SceneTest, ARoutineThatDestroysItsOwnerRunsToItsNextWaitAndNoFurther) {
    const auto host = Host();
    int reached = 0;
    host->StartRoutine(Await(DestroyOwnObject(host, &reached), &reached));
    Step(5);
    EXPECT_EQ(reached, 1);
}

TEST_F(SceneTest, AtTimeScaleZeroOnlyGameTimeStandsStill) {
    const auto host = Host();
    int steps = 0, frameEnds = 0, seconds = 0, realSeconds = 0, calls = 0;
    host->StartRoutine(Count(&steps, NextStep));
    host->StartRoutine(Count(&frameEnds, EndOfFrame));
    host->StartRoutine(Count(&seconds, [] { return Seconds(0.5f); }));
    host->StartRoutine(Count(&realSeconds, [] { return RealSeconds(0.5f); }));
    host->CallLater(0.5f, [&] { ++calls; });

    Time::SetScale(0);
    const auto request = Resources::LoadAsync<Template>("kit/SCREEN");
    EXPECT_FALSE(request.Done());
    Step(60);
    EXPECT_TRUE(request.Result());
    // Sixty steps on top of the first count make 61. Real time passes 0.5 s twice, so 1 + 2 = 3,
    // while waits in game time and CallLater do not move. The request finished even so.
    EXPECT_EQ((std::array{steps, frameEnds, seconds, realSeconds, calls}), (std::array{61, 61, 1, 3, 0}));

    Time::SetScale(1);
    Step(29);
    // 29 steps are 0.483 s, just short of the half second, so only the routine's first count is
    // there. The 30th step brings both the wait and the call, 2 + 1 = 3.
    EXPECT_EQ(seconds + calls, 1);
    Step();
    EXPECT_EQ(seconds + calls, 3);
}

std::shared_ptr<SceneTemplate> SceneWithWitness(const std::string& name) {
    Value root;
    // Set returns the value it has just stored, so each call goes one level deeper: children, the
    // named object, its components, Witness.
    root.Set("children", Value::Map()).Set(name, Value::Map()).Set("components", Value::Map()).Set("Witness", {});
    const auto scene = SceneTemplate::Decode(SaveValue(root));
    scene->name = name;
    return scene;
}

TEST_F(SceneTest, AHeldLoadStandsAtNineTenthsUntilReleased) {
    const auto old = Add("Old");
    const SceneLoad load = Scenes::Load(SceneWithWitness("Room"), SceneMode::Additive);
    load.Hold();
    Step(30);
    // However many steps pass, a held load creates nothing.
    EXPECT_EQ(load.Progress(), 0.9f);
    EXPECT_FALSE(FindObject("Room"));

    load.Release();
    Step();
    EXPECT_TRUE(load.Done() && old && FindObject("Room"));
    Scenes::Unload("Room");
    Step();
    // Unloading takes only what came with Room; the object from before the additive load stays.
    EXPECT_TRUE(old && !FindObject("Room"));
}

TEST_F(SceneTest, ReplacingClearsAndAnnouncesBeforeAnythingNewIsCreated) {
    Scenes::Load(SceneWithWitness("First"));
    Step(2);
    const auto kept = Host(), child = Host(), adopted = Host();
    kept->GetObject()->SurviveLoads();
    // Not marked itself, child survives because its parent does.
    child->GetTransform()->SetParent(kept->GetTransform());
    adopted->GetObject()->SurviveLoads();
    // Going under an object of the scene makes adopted part of that scene, and leaving it again
    // does not bring the earlier mark back.
    adopted->GetTransform()->SetParent(FindObject("First")->GetTransform());
    adopted->GetTransform()->SetParent(nullptr);
    Scenes::unloaded.Add(kept.Get(), [](const std::string& name) { journal += "unloaded:" + name + " "; });

    Scenes::Load(SceneWithWitness("Second"));
    Step();
    // Drops what the old scene wrote while the new one was loading, so the next text starts with
    // the replacement.
    Journal();
    Step();
    EXPECT_THAT(Journal(), testing::StartsWith(
                               "First:disable First:destroy unloaded:First Second:create Second:enable Second:start"));
    EXPECT_EQ(Scenes::ActiveName(), "Second");
    EXPECT_TRUE(kept && child);
    EXPECT_FALSE(adopted);
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndPosesSurviveReparenting) {
    const auto root = SpawnYaml(R"({rect: {size: [1000, 500]}, children: {
        Corner: {rect: {anchor: top-right, pos: [-50, -20], size: [10, 10]}}, Fill: {rect: {margin: 10}}}})");
    const auto corner = root->GetTransform()->Find("Corner").As<RectTransform>();
    root->GetComponent<RectTransform>()->SetSize({400, 200});
    // The halves of 400 by 200 put the top right corner at (200, 100), and the offset of (-50,
    // -20) leads to (150, 80). The margin takes 10 from each side, leaving 380 by 180.
    EXPECT_EQ(corner->Position(), (Vec3{150, 80, 0}));
    EXPECT_EQ(root->GetTransform()->Find("Fill").As<RectTransform>()->Size(), (Vec2{380, 180}));
    corner->SetPosition({200, 100, 0});
    // That is the anchor's own place, so no offset remains.
    EXPECT_EQ(corner->AnchoredPosition(), Vec2{});

    // The new parent is turned, mirrored and twice as large, and no rectangle, so the local pose
    // has to be worked out anew to keep the place and size in the world.
    corner->SetParent(SpawnYaml("{position: [3, 4, 5], rotation: [0, 90, 0], scale: [-2, 2, 2]}")->GetTransform());
    EXPECT_LT(Distance(corner->Position(), {200, 100, 0}), 1e-3f);
    EXPECT_LT(Distance(corner->WorldScale(), kOne), 1e-3f);
}

}  // namespace
}  // namespace engine

/*
 * Checks how framework parts are tied to the objects that own them: mediators to plugs, bus
 * listeners to owners, singletons to their object, pooled objects to their prefab. The tests build
 * small objects, partly from YAML text, destroy some of them or let time pass, and then look at
 * what is left. The later ones cover child placement, effect lifetimes, paused animation speeds
 * and panel fades.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "framework/component_singletons.h"
#include "framework/core.h"
#include "framework/facade/app_facade.h"
#include "framework/facade/events.h"
#include "framework/mediator_plug.h"
#include "framework/object_pools.h"
#include "framework/scene_tools/anim_utility.h"
#include "framework/scene_tools/object_utils.h"
#include "framework/scene_tools/panel_tweens.h"
#include "framework/scene_tools/scene_utils.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"

namespace {

using engine::Object;
using kestrix::ObjectPools;
using Wiring = support::GameTest;

struct Listener : Mediator {
    using Mediator::Mediator;
    std::vector<std::string_view> ListNotificationInterests() const override { return {"reca"}; }
    // Names are appended rather than assigned, so a second delivery or a second listener would
    // show in the text.
    void HandleNotification(const Notification&) override { heard += ViewComponent()->Name(); }

    static inline std::string heard;
};

TEST_F(Wiring, AMediatorLivesWithItsPlugAndADuplicatePlugTakesNothingAway) {
    Core::defaultRun();
    // The enum value must be bound to the mediator type before a plug that names it is spawned.
    QV::Entity::MediatorPlug::Define<Listener>(QV::Entity::MediatorEnum::Rec);
    const auto first = SpawnYaml("{name: A, components: {MediatorPlug: {mediatorEnum: Rec}}}");
    // B asks for a mediator that A already has; destroying B must leave A's registered.
    engine::DestroyNow(SpawnYaml("{name: B, components: {MediatorPlug: {mediatorEnum: Rec}}}"));
    AppFacade::Instance().SendNotification("reca");
    AppFacade::Instance().SendNotification("reco");
    EXPECT_EQ(Core::MediatorMgr->Collection().size(), 1u);

    engine::DestroyNow(first);
    AppFacade::Instance().SendNotification("reca");
    // One "A" proves three things: B never listened, "reco" is not among the interests, and
    // nothing arrived after A was destroyed.
    EXPECT_EQ(Listener::heard, "A");
    EXPECT_TRUE(Core::MediatorMgr->Collection().empty());
}

TEST_F(Wiring, ABusListenerHearsItsOwnEventUntilItsOwnerDies) {
    const auto owner = Object::Create();
    int sum = 0;
    // The owner bounds the listener's life. The sum stays at 3 because the 10 belongs to another
    // event and the 100 comes after the owner's end.
    Messenger::AddListener(Events::kBattleEnd, owner.Get(), [&](int stage) { sum += stage; });
    Messenger::Broadcast(Events::kBattleEnd, 3);
    Messenger::Broadcast(Events::kAddPlayerBuff, 10);
    engine::DestroyNow(owner);
    Messenger::Broadcast(Events::kBattleEnd, 100);
    EXPECT_EQ(sum, 3);
}

struct Only : MonoSingleton<Only> {
    void OnAwake() override { ++awakened; }
    static inline int awakened = 0;
};

TEST_F(Wiring, ASecondSingletonDestroysItsOwnObject) {
    EXPECT_EQ(Only::Instance()->Name(), "_Only");
    const auto second = Object::Create();
    second->AddComponent<Only>();
    // The whole object goes at once, not just the component, and the count of 1 shows that OnAwake
    // never ran for the duplicate.
    EXPECT_FALSE(second);
    EXPECT_EQ(Only::awakened, 1);
}

TEST_F(Wiring, ThePoolReusesWhatItMadeOnceAndLeavesStrangersAlone) {
    const auto prefab = engine::LoadTemplate("Debug/Line");
    const auto parent = Object::Create()->GetTransform();
    const auto first = ObjectPools::GetObject(prefab);
    ObjectPools::Destroy(first);
    // Returning it twice must store it once, or the two requests below would both be given the
    // same object.
    ObjectPools::Destroy(first);
    EXPECT_EQ(ObjectPools::GetObject(prefab, {1, 2, 3}, {}, parent), first);
    EXPECT_TRUE(first->ActiveInHierarchy() && first->GetTransform()->Parent() == parent);
    EXPECT_NE(ObjectPools::GetObject(prefab), first);

    const support::LogCapture log;
    // This object did not come from the pool, so it is reported and stays active.
    ObjectPools::Destroy(parent->GetObject());
    EXPECT_TRUE(log.Contains("Unable to pool ") && parent->Node().ActiveSelf());
}

TEST_F(Wiring, AddChildKeepsTheLocalPoseAndSkipsInactiveNodesForTheLayer) {
    const auto child = SpawnYaml("{position: [1, 0, 0], children: {On: {}, Off: {active: false}}}");
    const auto parent = SpawnYaml("{position: [0, 5, 0], layer: ground}");
    SceneUtils::AddChild(child, parent->GetTransform());
    // The local position (1, 0, 0) is kept under a parent at (0, 5, 0); keeping the world position
    // would have given (1, 0, 0).
    EXPECT_EQ(child->GetTransform()->Position(), (engine::Vec3{1, 5, 0}));
    EXPECT_EQ(SceneUtils::FindChild(parent->GetTransform(), "On")->Node().Layer(), parent->Layer());
    EXPECT_EQ(SceneUtils::FindChild(parent->GetTransform(), "Off")->Node().Layer(), 0);
}

TEST_F(Wiring, AnEffectLastsAsLongAsItsLongestParticles) {
    const auto effect = SpawnYaml(R"({name: Fx, children: {
        A: {components: {ParticleSystem: {materials: [Particles/Dot], count: 1, lifetime: 1}}},
        B: {components: {ParticleSystem: {materials: [Particles/Dot], count: 1, lifetime: 2}}}}})");
    const auto holder = Object::Create()->GetTransform();
    nudra::Utils::PlayEffect(effect, holder, 1.5f);
    // The longest lifetime is 2 seconds, so the effect is there at 1.9 and gone at 2.1; the 1.5
    // passed above does not set its duration.
    StepSeconds(1.9f);
    EXPECT_EQ(holder->ChildCount(), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(holder->ChildCount(), 0);
}

TEST_F(Wiring, PausedSpeedsAreKeptForEachPlayerAndSurviveASecondPause) {
    const auto player = [&](float speed) {
        const auto made =
            SpawnYaml("components: {ClipPlayer: {clip: {name: Go, length: 2}}}")->GetComponent<engine::ClipPlayer>();
        AnimUtility::SetSpeed(made, "Go", speed);
        AnimUtility::SafePause(made);
        return made;
    };
    const auto slow = player(1), fast = player(2);
    // The speed is already 0 here, and saving it again would overwrite the remembered 1.
    AnimUtility::SafePause(slow);
    AnimUtility::SafeResume(slow);
    EXPECT_EQ(slow->State("Go")->speed, 1);
    EXPECT_EQ(fast->State("Go")->speed, 0);
    // An unknown clip name still gives a duration, which equals the length of the player's own
    // clip.
    EXPECT_EQ(AnimUtility::SafePlay(slow, "Unknown"), 2);
}

TEST_F(Wiring, AFadeRunsWhilePausedAndWaitsItsDelayOnce) {
    engine::Time::SetScale(0);
    const auto panel = SpawnYaml("{rect: {}, components: {TweenCanvasAlpha: {from: 0, to: 1, during: 2, delay: 1}}}");
    const auto group = panel->GetComponent<engine::CanvasGroup>();
    panel->GetComponent<nudra::TweenCanvasAlpha>()->Play();
    // One second goes to the delay and one to half of the two-second fade, hence 0.5, although the
    // game's time stands still.
    StepSeconds(2);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
    EXPECT_FALSE(group->BlocksRaycasts());
    StepSeconds(1.1f);
    EXPECT_TRUE(group->BlocksRaycasts());

    panel->GetComponent<nudra::TweenCanvasAlpha>()->PlayReverse();
    // Two seconds are enough for the way back only if the delay is not waited again; otherwise the
    // alpha would be about 0.5.
    StepSeconds(2);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->BlocksRaycasts());
}

}  // namespace

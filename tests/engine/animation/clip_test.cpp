/*
 * Plays clips written as inline YAML on a small tree of nodes and checks the properties they move
 * and the events they send. Stage builds the tree around a ClipPlayer and refreshes the handles
 * that the tests read; the tests then play, step and compare. Sixty steps make one second, so
 * expected values follow from the step counts. The last test validates faulty clips without
 * playing them.
 */
#include <gmock/gmock.h>

#include "engine/animation/clip_player.h"
#include "probe.h"
#include "support/temp_folder.h"

using namespace engine;
using support::Near;

class Clips : public AnimationTest {
protected:
    // The text goes inside the list brackets, so it may hold several clips separated by commas, or
    // the path of a clip in a package.
    static std::string WithClips(const std::string& clips) {
        return "{components: {Probe: {}, ClipPlayer: {clips: [" + clips +
               "]}}, children: {Arm: {position: [1, 2, 3], children: {Hand: {}}}, Card: {rect: {size: 10}}}}";
    }
    // May be called again within a test. The handles then point to the new object, whose Probe
    // starts with empty notes.
    void Stage(const std::string& clips) {
        root = Spawn(WithClips(clips));
        player = root->GetComponent<ClipPlayer>();
        probe = root->GetComponent<Probe>();
        arm = root->GetTransform()->Find("Arm");
    }

    Ref<Object> root;
    Ref<ClipPlayer> player;
    Ref<Probe> probe;
    Ref<Transform> arm;
};

// At half a second QuadIn has covered a quarter of the way, so y is 8 * 0.25 = 2. The turn to 400
// degrees reads 200, so it isn't shortened to 40. The card is at (10, 20) with size (20, 10),
// which add up to 30 each; its height has no track and stays 10.
TEST_F(Clips, DriveEveryKindOfPropertyAndLeaveTheLastFrame) {
    Stage(R"({name: A, tracks: {
        Arm: {position.y: {0: 0, 1 QuadIn: 8}, rotation: {0: [0, 0, 0], 1: [0, 400, 0]}},
        Hand: {scale: [[0, 1], [1, 3]], active: {0: true, 0.6: false}, rotation.x: {0: 0, 1: 300}},
        Card: {pos: {0: [0, 0], 1: [20, 40]}, size.x: {0: 10, 1: 30}},
        .: {Probe.color: {0: '#000000', 1: '#ff0000'}, Probe.color.a: 1, Probe.level: 7, Probe.enabled: false}}})");
    const auto hand = arm->Find("Hand");
    const auto card = root->GetComponentInChildren<RectTransform>();
    ASSERT_TRUE(player->Play("A"));
    Step(30);
    EXPECT_TRUE(Near(arm->LocalPosition(), {1, 2, 3}));
    EXPECT_NEAR(arm->LocalEuler().y, 200, 0.01f);
    // Compared as a rotation, because a pitch of 150 can also be read as the angles (30, 180,
    // 180).
    EXPECT_LT(Angle(hand->LocalRotation(), Quat::Euler(150, 0, 0)), 0.1f);
    EXPECT_TRUE(Near(hand->LocalScale(), kOne * 2));
    EXPECT_TRUE(hand->Node().ActiveSelf());
    EXPECT_TRUE(Near(WithZ(card->AnchoredPosition() + card->Size()), {30, 30, 0}));
    EXPECT_NEAR(probe->color.r, 0.5f, 1e-4f);
    EXPECT_EQ(probe->level, 7);
    EXPECT_FALSE(probe->Enabled());

    Step(30);
    EXPECT_FALSE(player->IsPlaying());
    // One more step after the end shows that the last frame stays and the rest pose doesn't come
    // back.
    Step();
    EXPECT_TRUE(Near(arm->LocalPosition(), {1, 8, 3}));
    EXPECT_FALSE(hand->Node().ActiveSelf());
}

TEST_F(Clips, FireEachEventOnceAPass) {
    const struct {
        const char* wrap;
        float speed;
        int steps;
        const char* notes;
    } cases[] = {{"Once", 1, 200, "amz"},      {"Hold", 1, 200, "amz"},        {"Once", -1, 200, "zma"},
                 {"Loop", 1, 150, "amzamzam"}, {"Loop", 1, 60, "amza"},        {"Loop", 150, 1, "amzamzam"},
                 {"Loop", -1, 90, "zmazm"},    {"PingPong", 1, 150, "amzmam"}, {"Loop", 0, 60, ""}};
    for (const auto& [wrap, speed, steps, notes] : cases) {
        Stage(fmt::format("{{name: A, wrap: {}, events: [[1, Note, z], [0, Note, a], [0.5, Note, m]]}}", wrap));
        // Set before Play, so that a clip running backwards starts from its end.
        player->State("A")->speed = speed;
        player->Play("A");
        Step(steps);
        EXPECT_EQ(probe->notes, notes) << wrap << " at " << speed;
    }
}

// Six steps reach 0.1 s, where both events are due. Replaying from x must not lose y, and the clip
// then starts over, so twelve steps give the pair twice. When the hook destroys the object
// instead, y must not follow.
TEST_F(Clips, AnEventMayReplayItsClipOrDestroyItsObject) {
    Stage("{name: A, events: [[0.1, Note, x], [0.1, Note, y]]}");
    probe->noted = [&] { player->Play("A"); };
    player->Play("A");
    Step(12);
    EXPECT_EQ(probe->notes, "xyxy");

    int calls = 0;
    probe->noted = [&] {
        ++calls;
        DestroyNow(root);
    };
    Step(12);
    EXPECT_EQ(calls, 1);
}

TEST_F(Clips, CrossFadeAndSampleOnDemand) {
    Stage("{name: A, wrap: Hold, tracks: {Arm: {position: 0}}}, {name: B, wrap: Hold, tracks: {Arm: {position: 4}}}");
    player->Play("A");
    // Applies the pose at once, without a step.
    player->Sample();
    EXPECT_EQ(arm->LocalPosition(), kZero);
    player->CrossFade("B", 1);
    // A quarter of the one-second fade from 0 to 4 gives 1. The 46 steps that follow carry it past
    // its end, where A stops.
    Step(15);
    EXPECT_TRUE(Near(arm->LocalPosition(), kOne));
    Step(46);
    EXPECT_FALSE(player->IsPlaying("A"));
    // An unknown name is refused and leaves B playing.
    EXPECT_FALSE(player->Play("Unknown"));
    EXPECT_TRUE(player->IsPlaying("B"));
}

// Wave moves the Hand alone. As its clip is a whole pose, the Arm goes back from 9 to its rest
// position.
TEST_F(Clips, TakeAModelsTracksAndReturnWhatItDoesNotMoveToRest) {
    const support::TempFolder package;
    package.Write("models/m/raise.clip",
                  SaveValue(Yaml("{name: Raise, wholePose: true, tracks: {Arm: {position: 9}}}")));
    package.Write("models/m/twist.clip", SaveValue(Yaml(R"({name: Twist, wholePose: true,
        tracks: {Arm/Hand: {rotation: [[0, [0, 0, 0, 1]], [1, [0, -0.7071068, 0, -0.7071068]]]}}})")));
    Resources::Mount(package.Path());
    Stage("Models/M/Raise, {from: Models/M/Twist, name: Wave, wrap: Loop, events: [[0.2, Note, w]]}");
    player->Play("Raise");
    Step(2);
    EXPECT_EQ(arm->LocalPosition(), kOne * 9);
    player->Play("Wave");
    Step(90);
    EXPECT_TRUE(Near(arm->LocalPosition(), {1, 2, 3}));
    // The second key is a turn of 90 degrees with all signs flipped, which is the same rotation.
    // Halfway must read 45; blending without regard to the sign would go the long way round.
    EXPECT_NEAR(arm->Find("Hand")->LocalEuler().y, 45, 0.1f);
    EXPECT_EQ(probe->notes, "ww");
    // Wave adds its event to its own copy, so the shared Twist stays without events.
    EXPECT_TRUE(Resources::Load<AnimationClip>("Models/M/Twist")->Events().empty());
}

// Each clip has one mistake, and the message must give both the place in the YAML and the word at
// fault. Some mistakes show only against the object, such as a missing node or a Probe field on a
// node without a Probe.
TEST_F(Clips, MistakesAreRejectedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {{"{tracks: {Leg: {scale: 1}}}", "no node \"Leg\""},
                                                         {"{tracks: {Arm: {Probe.level: 1}}}", "Probe.level"},
                                                         {"{tracks: {Arm: {pos: 1}}}", "\"pos\""},
                                                         {"{tracks: {Card: {size.z: 1}}}", "\"size\""},
                                                         {"{tracks: {Arm: {scale: {1: 1, 0: 2}}}}", "order of time"},
                                                         {"{tracks: {Arm: {scale: {1 Wobbly: 1}}}}", "Wobbly"},
                                                         {"{events: [[0, Explode]]}", "Explode"},
                                                         {"{events: [[0, Tally, many]]}", "a whole number"},
                                                         {"{length: 1, events: [[2, Note]]}", "last event"},
                                                         {"{from: Models/None}", "Models/None"}};
    for (const auto& [clip, complaint] : cases) {
        const auto validate = [&, clip = clip] { Author(WithClips(clip))->GetComponent<ClipPlayer>()->Validate(); };
        EXPECT_THAT(validate, testing::ThrowsMessage<ContentError>(
                                  AllOf(testing::HasSubstr("test.yaml:1"), testing::HasSubstr(complaint))));
    }
}

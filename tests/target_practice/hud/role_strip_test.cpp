/*
 * Checks the strip of life segments that floats over a person on the range: its size for a number
 * of lives, its timing after hits and its place in the world. Each test calls Init with the lives,
 * which makes the strip, and then reports hits by the lives that remain. The results are read from
 * the strip's child objects after stepping the game's clock, so the waits between the calls are
 * part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "support/game/game_test.h"
#include "target_practice/hud/role_haemal_strand_ctrl.h"

namespace {

using engine::FindObject;
using engine::Ref;

/// A person on the range with the strip that her model carries, and a camera to face.
class RoleStrip : public support::GameTest {
protected:
    // The name Trackor matters: the last test finds the camera by it to compare directions.
    void SetUp() override {
        SpawnYaml("{name: Trackor, position: [0, 2, -20], rotation: [5, 10, 0], components: {Camera: {}}}");
        person = Spawn("Prefabs/Targets/Practice/Bystander");
        person->GetTransform()->SetPosition({3, 0, 30});
        ctrl = person->GetComponent<RoleHaemalStrandCtrl>();
    }

    // Asks the controller anew at each call, because Init makes the strip. This and the helpers
    // below it need Init to have run.
    Ref<HaemalStrandInfo> Strip() const { return ctrl->Strip(); }
    Ref<engine::Object> Part(const std::string& path) const { return Strip()->GetTransform()->Find(path)->GetObject(); }
    // Indexes count from 0 but the objects from 1: index 0 is Segment1.
    Ref<engine::Object> Segment(int index) const { return Part("Segment" + std::to_string(index + 1)); }
    float Fill(int index) const {
        return Segment(index)->GetTransform()->Child(0)->GetComponent<engine::Image>()->FillAmount();
    }
    engine::Vec3 Node(const std::string& path) const { return person->GetTransform()->FindDeep(path)->Position(); }

    Ref<engine::Object> person;
    Ref<RoleHaemalStrandCtrl> ctrl;
};

TEST_F(RoleStrip, ShowsASegmentForEachLifeButTheLastAndWidensForThem) {
    // The back is 92 wide without segments and 62 wider for each: 3 lives give 2 segments and 92 +
    // 2 * 62 = 216.
    const float bare = 92, spacing = 62;
    const struct { int life, segments; } cases[] = {{1, 0}, {3, 2}, {5, 4}};
    for (const auto& [life, segments] : cases) {
        SCOPED_TRACE(life);
        ctrl->Init(life);
        ASSERT_TRUE(Strip());
        EXPECT_EQ(Strip()->currHP, life - 1);
        EXPECT_FALSE(Strip()->GetObject()->ActiveSelf()) << "hidden until the first hit";
        for (int segment = 0; segment < 4; ++segment) {
            EXPECT_EQ(Segment(segment)->ActiveSelf(), segment < segments);
        }
        const auto back = Part("Back")->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(back->Size().x, bare + spacing * static_cast<float>(segments));
        // Removes the strip's whole parent at once, so that the next case starts without the old
        // strip.
        engine::DestroyNow(Strip()->GetTransform()->Parent()->GetObject());
    }
}

TEST_F(RoleStrip, EachHitDrainsItsOwnSegmentAndTheLastBreaksTheShield) {
    ctrl->Init(3);
    Step();
    // The argument is the number of lives left, and the segment that drains has that number less
    // one as its index: 2 left drains index 1, 1 left drains index 0.
    ctrl->OnBeingHit(2);
    EXPECT_TRUE(Strip()->GetObject()->ActiveSelf());
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Fill(1), 1) << "a segment drains only after half a second";
    // The second hit comes before the first segment has drained: each drains on its own clock.
    ctrl->OnBeingHit(1);
    // Now 0.8 seconds after the first hit but only 0.5 after the second, so index 1 is empty while
    // index 0 is still full.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Fill(1), 0);
    EXPECT_FLOAT_EQ(Fill(0), 1);
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(Fill(0), 0);
    EXPECT_TRUE(FindObject("ShieldCrack")) << "the shield breaks where the strip shows it";
    EXPECT_TRUE(Strip()->GetObject()->ActiveSelf());
    StepSeconds(0.6f);
    EXPECT_FALSE(Strip()->GetObject()->ActiveSelf());

    // The deadly shot leaves the strip as it is.
    ctrl->OnBeingHit(0);
    StepSeconds(1);
    EXPECT_FALSE(Strip()->GetObject()->ActiveSelf());
}

TEST_F(RoleStrip, FloatsOverHerFacingTheWayTheCameraFaces) {
    ctrl->Init(3);
    Step();
    const Ref<engine::Transform> strip = Strip()->GetTransform()->Parent();
    const engine::Vec3 mark = Node("Center");
    const float bone = Node("Hips").y;
    EXPECT_NEAR(strip->Position().x, mark.x - 0.5f, 0.05f) << "a step behind her pose";
    EXPECT_NEAR(strip->Position().y, bone + 2, 0.05f) << "a step behind her pose";
    EXPECT_NEAR(strip->Position().z, mark.z, 0.05f) << "a step behind her pose";
    const engine::Vec3 camera = FindObject("Trackor")->GetTransform()->Forward();
    // The dot product of two unit vectors is 1 when they point the same way: the strip is parallel
    // to the camera's view, not turned towards its position.
    EXPECT_NEAR(engine::Dot(strip->Forward(), camera), 1, 1e-4f);

    // She leaves the field with her strip.
    ctrl->OnBeingHit(2);
    person->SetActive(false);
    EXPECT_FALSE(Strip()->GetObject()->ActiveSelf());
}

}  // namespace

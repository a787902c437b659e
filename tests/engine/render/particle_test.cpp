/*
 * Spawns particle systems and a trail from YAML text, steps the game for a known time and compares
 * particle counts, bounds and drawn triangles with figures that follow from the fields.
 * SpawnSystem wraps the fields under test into a whole node and hands back its component. Tests
 * that count Particles() give them 9 seconds to live, longer than the test runs, so that no death
 * disturbs the count.
 */
#include "engine/render/frame_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_test.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

class ParticleTest : public RenderTest {
protected:
    Ref<ParticleSystem> SpawnSystem(const std::string& fields, const std::string& node = "") {
        // With an empty node the text ends in a comma before the closing brace, which YAML allows
        // in a flow mapping.
        return SpawnYaml("{components: {ParticleSystem: {" + fields + "}}, " + node + "}")
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmitsWhatWasAskedFor) {
    // The bursts at 0 and 1 s give 1 + 2 = 3, and the one at 3 s is not reached. The loop of 0.6 s
    // begins at 0, 0.6, 1.2 and 1.8 s, so 4 times 3 makes 12.
    const std::pair<const char*, std::size_t> afterTwoSeconds[] = {
        {"count: 7", 7},
        {"count: 7, delay: 3", 0},
        {"count: 7, playOnEnable: false", 0},
        {"count: 500, maxParticles: 20", 20},
        {"rate: 10, duration: 1.5", 15},
        {"bursts: [{time: 0, count: 1}, {time: 1, count: 2}, {time: 3, count: 4}]", 3},
        {"count: 3, loop: true, duration: 0.6", 12},
    };
    for (const auto& [fields, count] : afterTwoSeconds) {
        const Ref<ParticleSystem> system = SpawnSystem(std::string("lifetime: 9, ") + fields);
        StepSeconds(2);
        EXPECT_EQ(system->Particles().size(), count) << fields;
    }
}

TEST_F(ParticleTest, IsOverWhenItsDurationHasPassed) {
    const Ref<ParticleSystem> system = SpawnSystem("rate: 60, duration: 1, delay: 0.5, lifetime: [0.45, 0.5]");
    // A delay of 0.5 s, 1 s of emission and the longest lifetime of 0.5 s make 2, so the checks at
    // 1.9 s and 2.05 s lie on either side of the end.
    EXPECT_FLOAT_EQ(system->Duration(), 2);
    StepSeconds(1.9f);
    EXPECT_TRUE(system->IsPlaying());
    StepSeconds(0.15f);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FLOAT_EQ(SpawnSystem("count: 1, duration: 6")->Duration(), 6);
}

TEST_F(ParticleTest, PlayingATreeSystemBySystemEmitsOnceAndResumesOnce) {
    const std::string fields = "count: 2, lifetime: 9, playOnEnable: false";
    const Ref<ParticleSystem> parent =
        SpawnSystem(fields, "children: {A: {components: {ParticleSystem: {" + fields + "}}}}");
    // The parent itself comes first in this list, which makes systems[1] the child.
    const auto systems = parent->GetComponentsInChildren<ParticleSystem>();
    const auto playAll = [&] {
        for (const Ref<ParticleSystem>& system : systems) system->Play();
        Step();
    };
    playAll();
    parent->Pause();
    Step(30);
    // Only the parent was paused, so an age of 0 after 30 steps shows that the pause reached the
    // child.
    EXPECT_EQ(systems[1]->Particles().front().age, 0);
    playAll();
    EXPECT_EQ(systems[1]->Particles().size(), 2u);
    // The systems are no longer paused here, so Play emits two more beside the two that still
    // live.
    playAll();
    EXPECT_EQ(systems[1]->Particles().size(), 4u);
    parent->GetObject()->SetActive(false);
    EXPECT_TRUE(systems[1]->Particles().empty());
}

TEST_F(ParticleTest, OnlyLocalParticlesFollowTheirObject) {
    for (const bool local : {false, true}) {
        const Ref<ParticleSystem> system =
            SpawnSystem(fmt::format("count: 1, lifetime: 9, speed: 3, shape: Cone, angle: 0, local: {}", local),
                        "rotation: [-90, 0, 0], scale: 2");
        Step();
        system->GetTransform()->SetPosition({5, 0, 0});
        StepSeconds(1);
        // In 1 s at speed 3 under a scale of 2 a particle covers 6 units, which the rotation turns
        // upwards. The object moved after the emission, so x is 5 only if the particle follows it.
        EXPECT_TRUE(Near(system->WorldBounds().Center(), {local ? 5.0f : 0.0f, 6, 0}));
    }
}

TEST_F(ParticleTest, LeavesTheGamesRandomNumbersAlone) {
    SpawnCamera("", "position: [0, 0, -20]");
    Random::Seed(5);
    SpawnSystem("count: 30, speed: [1, 5]");
    Step(5);
    // Two triangles for each of the 30 particles. Drawing comes before the check below, so it may
    // not use up the game's random numbers either.
    EXPECT_EQ(MeasureFrame().triangles, 60);
    EXPECT_EQ(Random::Bits(), RandomSource(5).Bits());
}

TEST_F(ParticleTest, ATrailCoversTheLastMomentsAndIsForgottenInAPool) {
    const Ref<Object> bullet = SpawnYaml("components: {TrailRenderer: {seconds: 0.175, startWidth: 0, endWidth: 0}}");
    const auto trail = bullet->GetComponent<TrailRenderer>();
    for (float x = 0; x <= 30; ++x) {
        bullet->GetTransform()->SetPosition({x, 0, 0});
        Step();
    }
    // A step lasts 1/60 s, so 0.175 s is 10.5 steps; at one unit a step the tail lies at 30 - 10.5
    // = 19.5, between two recorded places. Zero widths keep the bounds on the path itself.
    EXPECT_TRUE(Near(trail->WorldBounds().min, {19.5f, 0, 0}));
    EXPECT_TRUE(Near(trail->WorldBounds().max, {30, 0, 0}));

    bullet->SetActive(false);
    bullet->GetTransform()->SetPosition(kZero);
    bullet->SetActive(true);
    Step();
    // A single step is far less than 0.175 s, so points kept from before the deactivation would
    // still stretch the bounds to x = 30.
    EXPECT_TRUE(Near(trail->WorldBounds().max, kZero));
}

}  // namespace
}  // namespace engine

/*
 * Breaks crates, urns and drums and counts what remains in the scene. Props are placed by their
 * row number, hit through the shared fixture and stepped on; the meshes found afterwards tell
 * whole props, flying pieces and cleared ones apart. Further tests cover falling stacks, shadows
 * on a prop's material and dropped items, whose granting is heard through a message listener. The
 * counts take in the entire scene, so a test must know of everything it has put there.
 */
#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "framework/detect_hardware.h"
#include "framework/facade/events.h"
#include "gameplay/targets/auto_rotation.h"
#include "gameplay/targets/target_renderer_gather.h"
#include "gameplay/targets/wood_break_effect_controller.h"
#include "target_range.h"

namespace {

using engine::Ref;
using engine::Vec3;

// The values are row numbers of the target table, counted on from 9001, so kOilDrum is 9003.
// Inserting or reordering a name shifts the rows of those after it.
enum Prop { kCrate = 9001, kUrn, kOilDrum, kCrumblingUrn, kStackedCrate, kToughCrate, kBrimmingUrn, kPerchedUrn };

class Props : public TargetRange {
protected:
    Target Place(Prop prop, Vec3 position = {}) {
        const Target target = Stand(kestrix::DataService::Instance().targetDataCfgs().At(prop));
        target->SetPos(position.x, position.y, position.z);
        Step();
        return target;
    }

    /// The places of all meshes in sight.
    static std::vector<Vec3> Meshes() {
        std::vector<Vec3> places;
        for (const auto& mesh : engine::FindComponents<engine::MeshRenderer>()) {
            places.push_back(mesh->GetTransform()->Position());
        }
        return places;
    }
};

TEST_F(Props, ABrokenPropFliesAwayFromThePlayerAndClearsTheLineOfFire) {
    // Comes from the player's side at depth -20 and looks along positive z, the way in which the
    // pieces are expected to fly.
    const engine::Ray lineOfFire{{0, 2, -20}, engine::kForward};
    for (const Prop prop : {kCrate, kUrn, kOilDrum, kCrumblingUrn, kStackedCrate}) {
        SCOPED_TRACE(prop);
        const Target target = Place(prop);
        EXPECT_EQ(Meshes().size(), 1u);
        const auto met = engine::Physics::Raycast(lineOfFire);
        ASSERT_TRUE(met);
        EXPECT_EQ(manager->foundTarget(0, met->collider), target);

        Hit(target);
        StepSeconds(1);
        EXPECT_GE(std::ranges::count_if(Meshes(), [](Vec3 piece) { return piece.z > 1 && piece.y > 0; }), 4);
        StepSeconds(1);
        // Ends the round for the props. The scene must be empty after it, or the next prop in the
        // loop would not find itself the single mesh.
        manager->roundCollision(0, true);
        EXPECT_TRUE(Meshes().empty());
        EXPECT_FALSE(engine::Physics::Raycast(lineOfFire));
    }
}

TEST_F(Props, AToughCrateBurstsAndDropsItsKeyOnlyAtTheLastHit) {
    const Target crate = Place(kToughCrate);
    // Stops one hit short of the crate's life, when it must still be in one piece.
    for (int hit = 1; hit < crate->MaxLife; ++hit) Hit(crate);
    EXPECT_EQ(Meshes().size(), 1u);
    Hit(crate);
    // One hit more than needed: a crate already broken must not burst again or drop a second key.
    Hit(crate);
    EXPECT_EQ(Meshes().size(), 5u);
    EXPECT_EQ(host->keys, std::vector<int>{kToughCrate});
}

TEST_F(Props, BreakingOneOfAStackBringsDownTheOthers) {
    // The second stacked crate is 20 aside and not above the first, so it is not a lost support
    // that brings it down. The plain crate is the counterexample that has to stay.
    const Target bottom = Place(kStackedCrate), top = Place(kStackedCrate, {20, 6, 0}),
                 loose = Place(kCrate, {-20, 6, 0});
    Hit(bottom);
    // The others do not break in the same instant; the fall must come later, but within two
    // seconds.
    Step(5);
    EXPECT_FALSE(top->IsDead);
    EXPECT_TRUE(StepUntil([&] { return top->IsDead; }, 2));
    EXPECT_FALSE(loose->IsDead);
}

TEST_F(Props, LooseShardsAndSplintersAreAllGoneInTheEnd) {
    const Target brimming = Place(kBrimmingUrn, {20, 0, 0}), perched = Place(kPerchedUrn, {0, 8, 0});
    // Counted before the first hit as the upper limit for the end. Parents left without a mesh
    // would escape the mesh count but not this one.
    const std::size_t roots = engine::Scenes::Roots().size();
    Hit(brimming);
    Hit(brimming);
    Hit(perched);
    StepSeconds(1.2f);
    // Ten meshes have to be in sight at this point; one is left when the time below has run out.
    EXPECT_EQ(Meshes().size(), 1u + 3 + 6);

    WoodBreakEffectController::WoodBreakEffect(300, {0, 3, 40}, 1);
    StepSeconds(31);
    EXPECT_EQ(Meshes().size(), 1u);
    EXPECT_LE(engine::Scenes::Roots().size(), roots);
}

TEST_F(Props, TheDeviceDecidesOnShadowsAndOtherModelsKeepTheirMaterial) {
    const Target drum = Place(kOilDrum);
    // The material is fetched once and kept, so the loop also proves that the shadow is switched
    // on this very material and not on a replacement.
    const auto paint = drum->FindNode("Parts outer")->GetComponent<engine::Renderer>()->SharedMaterial();
    const std::pair<Shadow_Feature, engine::ShadowKind> cases[] = {
        {Shadow_Feature::Hard_Shadow, engine::ShadowKind::Hard},
        {Shadow_Feature::Disable_Shadow, engine::ShadowKind::None},
        {Shadow_Feature::Soft_Shadow, engine::ShadowKind::Soft}};
    for (const auto& [feature, kind] : cases) {
        drum->customerRenderer()->ApplyShadow(feature, {{0, -1, 1}, engine::kWhite, engine::kBlack}, 2);
        EXPECT_EQ(paint->GetShader()->shadow, kind);
    }
    // The strength of 2 passed to ApplyShadow travels as the fourth number of the light's
    // direction.
    EXPECT_EQ(paint->GetVector("_LightDir"), (engine::Vec4{0, -1, 1, 2}));
    // Materials loaded by name are shared with other models, so a shadow switched on for the drum
    // must not show up in them.
    for (const char* common : {"Materials/Lit", "Materials/Glow"}) {
        EXPECT_FALSE(engine::Resources::Load<engine::Material>(common)->GetShader()->shadow) << common;
    }
}

TEST_F(Props, ADroppedItemIsGrantedOnceByItselfOrOnLeavingTheRoom) {
    std::vector<int> granted;
    Messenger::AddListener(Events::kAddPlayerBuff, [&](int item) { granted.push_back(item); });
    const auto drop = [&](int id) {
        const auto item = Spawn("Prefabs/PartsOfGun/PickupHealth")->AddComponent<AutoRotation>();
        item->InitData(id, 2, manager, {0, 8, -30});
        manager->AddDropItem(item);
        return item;
    };

    const Ref<AutoRotation> early = drop(1);
    StepSeconds(1);
    EXPECT_NEAR(early->GetTransform()->LocalScale().x, 1, 0.05f);
    // The first item is 5.5 seconds old when the second drops, and both are there for the call to
    // PickUpItem.
    StepSeconds(4.5f);
    drop(2);
    manager->PickUpItem();
    StepSeconds(0.7f);
    // At 6.2 seconds the first item has been granted, while the second, 0.7 seconds old, is still
    // on its way.
    EXPECT_EQ(granted, std::vector{1});
    StepSeconds(6);
    // Comparing the whole list also catches an item that is granted twice.
    EXPECT_EQ(granted, (std::vector{1, 2}));
    EXPECT_FALSE(early);
    EXPECT_FALSE(engine::FindObject("diaoluo_wupin"));
}

}  // namespace

/*
 * Checks two things about weapons: that their timing and state let a shot take effect, and that
 * the weapon panel shows one gun at a time. Both rules walk all the trees and choose theirs by the
 * start of the name, so moving a template to another folder changes which checks it gets.
 */
#include <cmath>

#include "combat/shop/chenge_wepoan_panel.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "packer/rules/battle_rules.h"
#include "packer/rules/packed_tables.h"
#include "ui/widgets/camera_pose.h"

namespace packer {
namespace {

using Tree = Checker::Tree;

/// The arm looks once a step which state it is in, and the battle waits until it has seen both.
void CheckFillStates(Checker& checker, const Tree& gun) {
    for (const auto& animator : gun.root->GetComponentsInChildren<engine::Animator>(true)) {
        if (!animator->Controller()) continue;
        for (const auto& state : animator->Controller()->states) {
            if (state.name != "Fill_Before" && state.name != "Fill_After") continue;
            // The earliest exit decides how much of the clip plays. A transition without an exit
            // time, like a state without transitions, counts as the full length.
            float share = 1;
            for (const auto& transition : state.transitions) share = std::min(share, transition.exitTime.value_or(1));
            // A clip of 0.5 seconds left at 0.1 of its length, at speed 2, lasts 0.5 * 0.1 / 2 =
            // 0.025 seconds. A speed of 0 or less never brings the state to its end, and testing
            // it first also keeps it out of the division.
            if (state.speed > 0 && state.Length() * share / state.speed >= engine::Time::kStepSeconds) continue;
            checker.Report(gun, *animator, fmt::format("\"{}\" must last a step or more, and end", state.name));
        }
    }
}

/// How far the gun reaches to either side of its page.
float HalfLength(const Tree& gun) {
    float reach = 0;
    for (const auto& part : gun.root->GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds bounds = part->WorldBounds();
        // Measured from x = 0, not from the gun's middle: bounds from -0.3 to 0.8 reach 0.8.
        if (!bounds.Empty()) reach = std::max({reach, -bounds.min.x, bounds.max.x});
    }
    return reach;
}

}  // namespace

void EquipmentCanFire(Checker& checker) {
    for (const Tree& tree : checker.Trees()) {
        if (tree.IsBase() || tree.isScene) continue;
        const std::string& name = tree.source.name;
        if (name.starts_with("Prefabs/Guns/")) CheckFillStates(checker, tree);

        const bool carriesShots =
            name.starts_with("Prefabs/Arm/") || name.starts_with("Prefabs/Bow/") || name.starts_with("Prefabs/Arrow/");
        // Looks at the root's own switch.
        if (carriesShots && !tree.root->ActiveSelf()) {
            checker.Report(tree.source.path, "it must be active, even unseen: all damage travels with the projectile");
        }
    }
}

void WeaponPanelShowsOneGun(Checker& checker) {
    const Tree* screen = checker.FindTemplate("UnPack/ChangeWepoanPanel");
    const auto panel = screen ? screen->root->GetComponent<ChengeWepoanPanel>() : nullptr;
    const auto camera = screen ? screen->root->GetComponentInChildren<CameraPose>() : nullptr;
    // Without the panel or its camera there is nothing to measure against, so the rule ends
    // without a report.
    if (!panel || !camera) return;

    // The guns hang one unit before the camera.
    const engine::Vec2 size = engine::Screen::Size();
    // At a distance of one, the tangent of half the vertical angle is half the height of the view,
    // and the screen's proportions turn it into half the width. 60 degrees at 1280 by 720 give
    // 0.577 * 1.778, about 1.03; a gun that reaches 0.8 then needs a clearance of 1.83.
    const float halfView = std::tan(camera->FieldOfView() / 2 * engine::kDegToRad) * size.x / size.y;
    for (const Tree& gun : checker.Trees()) {
        if (!gun.source.name.starts_with("WeaponNew/") || halfView + HalfLength(gun) <= panel->Clearance()) continue;
        checker.Report(gun.source.path, "it reaches into its neighbour's page of the weapon panel");
    }
}

}  // namespace packer

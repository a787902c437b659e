/*
 * Steps the shield through its cycle in UpdateShield, which must run once a frame because it moves
 * by the frame's time. While hitHumanField is set, the first step attaches the material, later
 * ones raise shieldColor.a to shieldA, hold it and lower it to 0, and the last detaches the
 * material and clears the flag. Attaching fills mesh and i, which tell the other methods where to
 * write.
 */
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "gameplay/targets/target_explod_effect.h"

using engine::Ref;

// The shield fades in over the figure's body after a hit it survives, holds, fades out and is taken off again.

void TargetExplodEffect::UpdateShield() {
    if (!hitHumanField) return;
    const float dt = engine::Time::Delta();
    if (shieldColorUp) {
        if (!activ) AttachShield();
        if (shieldColor.a < shieldA) {
            WriteShieldColor();
            shieldColor.a += dt * SpeedOnOff;
        } else if (shieldColor.a > shieldA) {
            // The rise can overshoot, and the hold below needs exact equality, which this
            // assignment brings about.
            shieldColor.a = shieldA;
            WriteShieldColor();
        } else {
            showDeltaTime += dt;
            // With ShieldShowTime at 0.3 and frames of 0.125 s, the hold ends on the third frame,
            // at 0.375.
            if (showDeltaTime > ShieldShowTime) {
                showDeltaTime = 0;
                shieldColorUp = false;
            }
        }
    } else if (shieldColor.a > 0) {
        WriteShieldColor();
        shieldColor.a -= dt * SpeedOnOff;
    } else {
        // Also at exactly 0, where a shield that waited for a value below it would stay on for good.
        shieldColor.a = 0;
        WriteShieldColor();
        if (activ) DetachShield();
    }

    if (mesh.empty()) return;
    // Detaching does not reset the offsets, so the next shield scrolls on from where this one
    // stopped.
    for (std::size_t axis = 0; axis < offset.size(); ++axis) offset[axis] += dt * SpeedOffset[axis];
    for (const Ref<engine::SkinnedMeshRenderer>& renderer : mesh) {
        if (!renderer) continue;
        const auto material = renderer->OwnMaterial(i);
        material->SetTextureOffset("_MainTex", {offset[0], offset[1]});
        material->SetTextureOffset("_NormalMap", {offset[2], offset[3]});
    }
}

void TargetExplodEffect::AttachShield() {
    for (const Ref<engine::Object>& part : UnderShield) {
        const Ref<engine::SkinnedMeshRenderer> renderer =
            part ? part->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        if (!renderer || !MaterialShield) continue;
        auto materials = renderer->SharedMaterials();
        // The shield goes into the slot after the last: with 2 materials present, its index is 2.
        i = static_cast<int>(materials.size());
        materials.push_back(MaterialShield);
        renderer->SetMaterials(std::move(materials));
        mesh.push_back(renderer);
        shieldColor = renderer->OwnMaterial(i)->GetColor("_Color");
    }
    // The material's own alpha is the peak of the fade, so it is saved before the running colour
    // starts from 0.
    shieldA = shieldColor.a;
    shieldColor.a = 0;
    WriteShieldColor();
    showDeltaTime = 0;
    activ = true;
    shieldColorUp = true;
}

void TargetExplodEffect::DetachShield() {
    for (const Ref<engine::SkinnedMeshRenderer>& renderer : mesh) {
        if (!renderer) continue;
        auto materials = renderer->SharedMaterials();
        // Relies on the shield still being the last material, as AttachShield left it.
        if (!materials.empty()) materials.pop_back();
        renderer->SetMaterials(std::move(materials));
    }
    mesh.clear();
    shieldA = 0;
    shieldColor = {0, 0, 0, 0};
    hitHumanField = activ = false;
    showDeltaTime = 0;
    shieldColorUp = true;
}

void TargetExplodEffect::WriteShieldColor() {
    for (const Ref<engine::SkinnedMeshRenderer>& renderer : mesh) {
        if (renderer) renderer->OwnMaterial(i)->SetColor("_Color", shieldColor);
    }
}

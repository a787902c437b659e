/*
 * Breaks a target into its pieces on a hit or a landing, both through Crushing. OnCreate records
 * the pieces, so it has to run before the first scatter. Hits scatter them each time, while a
 * landing counts only if nothing has crushed the target yet.
 */
#include "gameplay/targets/drop_down_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/breakage.h"

void DropDownController::Describe(engine::Schema<DropDownController>& schema) {
    schema.Field("partsOuterRoot", &DropDownController::partsOuterRoot)
        .Field("partsInnerRoot", &DropDownController::partsInnerRoot)
        .Field("explosionForce", &DropDownController::explosionForce)
        .Field("dropDownSound", &DropDownController::dropDownSound)
        .Field("displayTime", &DropDownController::displayTime)
        .Field("hidePartOuterAndChild", &DropDownController::hidePartOuterAndChild);
}

void DropDownController::OnCreate() {
    pieces.Record(partsInnerRoot);
}

float DropDownController::hit(ShootResult&, ShootData&, int) {
    Crushing();
    return displayTime;
}

void DropDownController::OnContact(const engine::Contact& contact) {
    if (!mIsOnGround && Breakage::IsGround(contact)) Crushing();
}

void DropDownController::Crushing() {
    Breakage::Play(dropDownSound);
    // Set by a hit too, so that a target crushed in the air does not crush again on landing.
    mIsOnGround = true;
    if (hidePartOuterAndChild) {
        Breakage::Show(partsOuterRoot, false);
    } else {
        Breakage::Vanish(partsOuterRoot);
    }
    Breakage::Show(partsInnerRoot, true);
    pieces.Scatter(kCollapseScatter, explosionForce, partsInnerRoot);
}

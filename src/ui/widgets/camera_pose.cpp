/*
 * Lends the main camera this node's pose and field of view while the component is enabled, and
 * returns the earlier ones when it is disabled. Nested poses must close in reverse order, since
 * each restores only what it saved.
 */
#include "ui/widgets/camera_pose.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

void CameraPose::Describe(engine::Schema<CameraPose>& schema) {
    schema.Field("fieldOfView", &CameraPose::fieldOfView);
}

void CameraPose::OnEnable() {
    camera = engine::Camera::Main();
    if (!camera) return;

    // Saved before Apply, which overwrites all three values.
    found = {camera->GetTransform()->Position(), camera->GetTransform()->Rotation(), camera->FieldOfView()};
    Apply({GetTransform()->Position(), GetTransform()->Rotation(), fieldOfView});
}

void CameraPose::Start() {
    // A screen that opens while its scene is being set up is enabled before the camera.
    if (!camera) OnEnable();
}

void CameraPose::OnDisable() {
    // Without a camera nothing was saved, so there is nothing to restore.
    if (camera) Apply(found);
}

void CameraPose::Apply(const Pose& pose) const {
    camera->GetTransform()->SetPosition(pose.position);
    camera->GetTransform()->SetRotation(pose.rotation);
    camera->SetFieldOfView(pose.fieldOfView);
}

/*
 * Fits a canvas to the screen and decides which camera its points go through. `Fit` sets size,
 * scale, rotation and position so that the rectangle fills the screen, or the camera's view at
 * `planeDistance`. It runs on enabling and after changes to mode, camera or distance. A nested
 * canvas is not fitted, and takes its camera from the outermost one.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_walk.h"

namespace engine {

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("match", &Canvas::match);
}

void Canvas::SetMode(RenderMode mode) {
    renderMode = mode;
    Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    worldCamera = camera;
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance = distance;
    Fit();
}

float Canvas::ScaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blends the two ratios as powers: if the width is 2 times the reference and the height 1
    // times, a match of 0 gives 2, 1 gives 1 and 0.5 gives about 1.41.
    return std::pow(Screen::Size().x / referenceResolution.x, 1 - match) *
           std::pow(Screen::Size().y / referenceResolution.y, match);
}

const Canvas& Canvas::Root() const {
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = Root();
    if (root.renderMode == RenderMode::Overlay) return nullptr;
    // Camera mode without a camera yields null, just as an overlay does; only world mode falls
    // back to the main camera.
    return root.worldCamera || root.renderMode == RenderMode::Camera ? root.worldCamera.Get() : Camera::Main().Get();
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const Camera* camera = EventCamera();
    return (camera ? camera->WorldToScreenPoint(point) : point).XY();
}

void Canvas::Fit() {
    const Ref<RectTransform> rect = GetRectTransform();
    if (!rect || renderMode == RenderMode::World) return;
    if (&Root() != this) {
        // Moved under another canvas with its local values, it would keep a pose that was meant for the screen.
        if (fittedPosition == rect->LocalPosition()) rect->ResetLocal();
        fittedPosition.reset();
        return;
    }

    Vec3 position = WithZ(Screen::Size() / 2);
    Quat rotation;
    float scale = ScaleFactor();
    if (const Camera* camera = EventCamera()) {
        const Ref<Transform> eye = camera->GetTransform();
        const float halfHeight = camera->Orthographic()
                                     ? camera->OrthographicSize()
                                     : planeDistance * std::tan(camera->FieldOfView() / 2 * kDegToRad);
        position = eye->Position() + eye->Forward() * planeDistance;
        rotation = eye->Rotation();
        // World units per pixel at that distance: a field of view of 90 degrees at distance 10
        // shows 20 units, so a screen 1000 high gives 0.02.
        scale *= 2 * halfHeight / Screen::Size().y;
    }
    if (const Ref<Transform> parent = rect->Parent(); parent && parent->WorldScale().y != 0) {
        // The scale is set locally below, so the parent's share is divided out first.
        scale /= parent->WorldScale().y;
    }

    // Size times factor gives the screen again: 1920 by 1080 at a factor of 2 makes a rectangle of
    // 960 by 540.
    if (const Vec2 size = Screen::Size() / ScaleFactor(); rect->Size() != size) rect->SetSize(size);
    if (rect->LocalScale() != kOne * scale) rect->SetLocalScale(kOne * scale);
    if (rect->Rotation() != rotation) rect->SetRotation(rotation);
    // Puts the rectangle's centre, not its pivot, on the target. It needs the size and scale set
    // above.
    position += rotation * WithZ(-rect->LocalRect().Center()) * rect->WorldScale().y;
    if (rect->Position() != position) rect->SetPosition(position);
    // Remembered so that a later `Fit` under another canvas can tell a fitted pose from one set
    // since.
    fittedPosition = rect->LocalPosition();
}

void Canvas::OnEnable() {
    Fit();
    CanvasWalk::Add(*this);
}

void Canvas::OnDisable() {
    CanvasWalk::Remove(*this);
}

void Canvas::Affect(WidgetState& state) const {
    if (state.canvas != this && (overrideSorting || !Enabled())) state.hidden = true;
}

}  // namespace engine

/*
 * Keeps the list of enabled cameras and works out what each one sees and where it draws. `GetView`
 * joins the object's position and rotation with the lens settings, and the conversions between
 * world, viewport and rays go through it. The target texture is made at first use from the
 * authored size.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/cubemap.h"
#include "engine/render/environment.h"
#include "engine/render/frame.h"
#include "engine/render/frame_builder.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/active_list.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

ActiveList<Camera> cameras;

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("near", &Camera::nearPlane)
        .Field("far", &Camera::farPlane)
        .Field("depth", &Camera::depth)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("layers", &Camera::layers)
        .Field("environment", &Camera::environment)
        .Field("targetSize", &Camera::targetSize);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    cameras.ForEach([&](Camera& camera) {
        // The first match is kept; later cameras with the tag are passed over.
        if (!main && camera.GetObject()->Tag() == kMainTag) main = &camera;
    });
    return main;
}

std::vector<Ref<Camera>> Camera::InDrawOrder() {
    std::vector<Ref<Camera>> ordered;
    cameras.ForEach([&](Camera& camera) { ordered.emplace_back(&camera); });
    // False sorts before true, so cameras with a target come first and their textures are drawn
    // before cameras on the screen may show them. Equal depths keep the list's order.
    std::ranges::stable_sort(ordered, {},
                             [](const Ref<Camera>& camera) { return std::pair(!camera->Target(), camera->depth); });
    return ordered;
}

void Camera::OnEnable() {
    cameras.Add(this);
}

void Camera::OnDisable() {
    cameras.Remove(this);
}

void Camera::Validate() const {
    // An orthographic camera may have its near plane at or behind its position, as it does not
    // divide by distance.
    if (farPlane <= nearPlane || (!orthographic && nearPlane <= 0)) throw ContentError("a camera needs 0 < near < far");
}

float Camera::Aspect() const {
    if (aspect) return *aspect;
    if (Target()) return static_cast<float>(target->Width()) / static_cast<float>(target->Height());
    return Screen::Size().x / Screen::Size().y;
}

const std::shared_ptr<Texture>& Camera::Target() const {
    // Made on demand, even from a const call such as `Aspect`, and then kept, so all callers share
    // one texture.
    if (!target && targetSize) {
        target = std::make_shared<Texture>(TextureLayout{RoundToInt(targetSize->x), RoundToInt(targetSize->y)});
    }
    return target;
}

void Camera::SetTarget(std::shared_ptr<Texture> texture) {
    target = std::move(texture);
    // Without this, setting null to draw to the screen would have `Target` make the authored
    // texture again.
    targetSize.reset();
}

bool Camera::RenderToCubemap(Cubemap& cubemap) const {
    Painter* painter = Painter::Current();
    if (!painter) return false;
    Frame frame;
    // Scales sizes given in virtual screen pixels to the face's height.
    frame.pixelScale = static_cast<float>(cubemap.Size()) / Screen::kHeight;
    for (const CubeFace face : Cubemap::kFaces) {
        const View view = Cubemap::FaceView(face, GetTransform()->Position(), nearPlane, farPlane);
        AddCameraPass(frame, *this, view, *cubemap.Face(face));
    }
    painter->PaintTargets(frame);
    return true;
}

Ref<Environment> Camera::GetEnvironment() const {
    return environment ? environment : Environment::Current();
}

View Camera::GetView() const {
    const Transform& transform = *GetTransform();
    // Half the picture's height, for perspective at distance 1: 60 degrees give tan 30 = 0.577.
    // The clamp keeps the tangent above zero and finite.
    const float half = orthographic ? orthographicSize : std::tan(Clamp(fieldOfView, 0.1f, 179.0f) * kDegToRad / 2);
    View view{Affine::From(transform.Position(), transform.Rotation(), kOne),
              orthographic,
              {half * Aspect(), half},
              nearPlane,
              farPlane};
    if (orthographic && region) {
        // The window's y runs up from its middle, the part's down from its top.
        const Vec2 middle = region->Center();
        // The top right quarter, x 0.5, y 0 and both sides 0.5, has its middle at (0.75, 0.25),
        // which moves the origin by half of each half size, right and up. This must come before
        // `halfSize` shrinks, as it measures in the whole window.
        view.toWorld.origin =
            view.toWorld.Point({(2 * middle.x - 1) * view.halfSize.x, (1 - 2 * middle.y) * view.halfSize.y, 0});
        view.halfSize = {view.halfSize.x * region->width, view.halfSize.y * region->height};
    }
    return view;
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) {
    return {point.x * Screen::kWidth, point.y * Screen::kHeight, point.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) {
    return {point.x / Screen::kWidth, point.y / Screen::kHeight, point.z};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const View view = GetView();
    // Orthographic rays all run straight ahead. In perspective, 0 to 1 becomes -1 to 1 times the
    // half size: the right edge at 60 degrees and aspect 1 slopes by 0.577.
    const Vec2 slope = orthographic ? Vec2{} : (point * 2 - Vec2{1, 1}) * view.halfSize;
    return {view.ViewportToWorld(WithZ(point, nearPlane)), view.toWorld.Vector(WithZ(slope, 1)).Normalized()};
}

}  // namespace engine

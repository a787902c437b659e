/*
 * Draws a played-back touch in two separate ways. One component owns a camera and a line in front
 * of it, and adds each screen point to that line as it comes. The other gathers world points in a
 * list and gives a whole list to a line renderer when asked. Both clear up after a delay, the
 * first by a flag that the next point acts on, the second by emptying its lists.
 */
#include "replay/playback/touch_lines.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace QV::Record {
namespace {

/// Far enough below any field that the battle's cameras never reach it.
constexpr engine::Vec3 kOverlayPlace{0, -5000, 0};
constexpr float kLineDistance = 15;
constexpr float kStartWidth = 0.1f;
constexpr float kEndWidth = 0.05f;
constexpr float kClearLineDelay = 1;
constexpr float kClearPointsDelay = 3;
constexpr float kSmallestPoint = 0.01f;
constexpr std::string_view kLineShader = "Lines/Colored_Blended";

std::shared_ptr<engine::Material> LineMaterial() {
    return std::make_shared<engine::Material>(engine::Shader::Find(kLineShader));
}

}  // namespace

void TouchLineCamera::OnCreate() {
    GetTransform()->SetPosition(kOverlayPlace);
    lineCamera = GetObject()->AddComponent<engine::Camera>();
    // Clearing depth alone leaves the battle's picture standing behind the line.
    lineCamera->SetClear(engine::ClearMode::Depth);
    lineCamera->SetDepth(1);
    lineCamera->SetLayers(engine::LayerMask::Of({kLayer}));
}

void TouchLineCamera::Start() {
    GetTransform()->SetEuler({90, 0, 0});
}

void TouchLineCamera::addPoint(engine::Vec3 p) {
    // The flag starts out true, so the first point creates the line, and it is reset here so that
    // later points extend it.
    if (std::exchange(NeedNewLine, false)) addNewLine();
    if (p == engine::kZero || !line) return;
    line->AddPoint(lineCamera->ScreenToWorldPoint({p.x, p.y, kLineDistance}));
    ++i;
}

void TouchLineCamera::addNewLine() {
    // The old line goes with its node, so at most one is shown.
    if (line) engine::Destroy(line->GetObject());
    const engine::Ref<engine::Object> node = engine::Object::Create("TouchLine");
    node->SetLayer(engine::Layers::Index(kLayer));
    line = node->AddComponent<engine::LineRenderer>();
    line->SetWorldSpace(true);
    line->SetColors({0, 0, 1}, {1, 0, 0});
    line->SetWidth(kStartWidth, kEndWidth);
    line->SetMaterial(LineMaterial());
    i = 0;
}

void TouchLineCamera::ClearLine() {
    // Until the flag is set, further points still extend the old line, which stays visible until a
    // point replaces it.
    CallLater(kClearLineDelay, [this] { NeedNewLine = true; });
}

void GLDrawLines::OnCreate() {
    lineMat = LineMaterial();
}

void GLDrawLines::addPoint(engine::Vec3 p) {
    const engine::Ref<engine::Camera> main = engine::Camera::Main();
    if (p.Length() <= kSmallestPoint || !main) return;
    // A screen point has no depth of its own, so the near plane's distance supplies it.
    points.push_back(main->ScreenToWorldPoint({p.x, p.y, main->NearPlane()}));
    gizmosPoints.push_back(p);
}

void GLDrawLines::clearPoint() {
    CallLater(kClearPointsDelay, [this] {
        points.clear();
        gizmosPoints.clear();
    });
}

void GLDrawLines::DrawConnectingLines(const std::vector<engine::Vec3>& list) {
    // A shorter list leaves the segments drawn before as they are.
    if (list.size() < 2) return;
    if (!segments) {
        const engine::Ref<engine::Object> node = engine::Object::Create("TouchSegments", GetTransform());
        segments = node->AddComponent<engine::LineRenderer>();
        segments->SetWorldSpace(true);
        segments->SetColors({1, 0, 0}, {1, 0, 0});
        // A tenth of the track's widths: 0.01 narrowing to 0.005.
        segments->SetWidth(kStartWidth * 0.1f, kEndWidth * 0.1f);
        segments->SetMaterial(lineMat);
    }
    segments->SetPoints(list);
}

}  // namespace QV::Record

#include "gameplay/battle/shadow_projector.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/clip_player.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "framework/timers.h"

using engine::Ref;
using engine::Vec3;

namespace Assets::Script::Utils {

ShadowUtils::Fit ShadowUtils::LightCameraFit(const engine::Bounds& bounds, engine::Quat cameraRotation) {
    const Vec3 center = bounds.Center(), low = center - bounds.Extents(), high = center + bounds.Extents();
    std::vector<Vec3> corners;
    for (const float x : {high.x, low.x}) {
        for (const float y : {high.y, low.y}) {
            for (const float z : {high.z, low.z}) corners.push_back(cameraRotation.Inverse() * Vec3{x, y, z});
        }
    }
    constexpr float kHighest = std::numeric_limits<float>::max();
    float widest = -kHighest, tallest = -kHighest, deepest = -kHighest, nearest = kHighest;
    for (const Vec3 corner : corners) {
        widest = std::max(widest, std::abs(corner.x));
        tallest = std::max(tallest, std::abs(corner.y));
        // As the fit has always done: a corner that deepens the box is not also asked whether it is the nearest.
        if (corner.z > deepest) {
            deepest = corner.z;
        } else if (corner.z < nearest) {
            nearest = corner.z;
        }
    }
    Fit fit{.position = center};
    if (nearest < 0) {
        fit.position -= cameraRotation * engine::kForward * std::abs(nearest);
        deepest -= nearest;
    }
    fit.aspect = tallest > 0 ? widest / tallest : 1;
    fit.size = tallest;
    fit.farPlane = std::abs(deepest);
    return fit;
}

void ShadowUtils::SetLightCamera(const engine::Bounds& bounds, engine::Camera& camera) {
    const Fit fit = LightCameraFit(bounds, camera.GetTransform()->Rotation());
    camera.GetTransform()->SetPosition(fit.position);
    camera.SetOrthographic(true);
    camera.SetAspect(fit.aspect);
    camera.SetOrthographicSize(fit.size);
    camera.SetNearPlane(fit.nearPlane);
    camera.SetFarPlane(fit.farPlane);
}

}  // namespace Assets::Script::Utils

namespace {

constexpr int kShadowTextureSize = 512;
constexpr float kShadowTexels = kShadowTextureSize;
constexpr float kShadowFactor = 0.2f;
constexpr float kFitDelaySeconds = 0.5f;
/// How far below a projectile its shadow may still fall.
constexpr float kLongestFall = 200;
/// Texels of clear texture kept round the projectile's part, so that filtering at its edge reads only clear ones.
constexpr float kPartMargin = 2;
/// The sides of the textures that hold a part of the picture, from the least.
constexpr int kLeastPartSide = 16;

/// The side of the least square texture that holds so many texels of the whole picture across and down.
int PartSide(float texels) {
    int side = kLeastPartSide;
    while (side < kShadowTextureSize && static_cast<float>(side) < texels) side *= 2;
    return side;
}

}  // namespace

void ShadowProjector::Describe(engine::Schema<ShadowProjector>& schema) {
    schema.Field("_lightCamera", &ShadowProjector::_lightCamera)
        .Field("CasterTarget", &ShadowProjector::CasterTarget)
        .Field("m_target", &ShadowProjector::m_target)
        .Field("boundsOffset", &ShadowProjector::boundsOffset);
}

void ShadowProjector::Start() {
    _projector = GetComponent<engine::Projector>();
    if (_lightCamera) return;

    // What casts the shadow is a projectile, and every part of a projectile is on the layer "Arrow".
    _lightCamera = GetObject()->AddComponent<engine::Camera>();
    _lightCamera->SetOrthographic(true);
    _lightCamera->SetLayers(engine::LayerMask::Of({"Arrow"}));
    _lightCamera->SetClear(engine::ClearMode::Color);
    _lightCamera->SetBackground({0, 0, 0, 0});
    // It draws into a texture only as large as the part of its picture where the projectile is (`FitParts`).
    _lightCamera->SetTarget(std::make_shared<engine::Texture>(engine::TextureLayout{kLeastPartSide, kLeastPartSide}));
    if (!_projector) return;
    auto shadow = std::make_shared<engine::Material>(engine::Shader::Find("Projector/Shadow"));
    shadow->SetFloat("_shadowfactor", kShadowFactor);
    shadow->SetTexture("_ShadowTex", _lightCamera->Target());
    _projector->SetMaterial(std::move(shadow));
    _projector->SetIgnoreLayers(engine::LayerMask::Of({"Arrow"}));
}

void ShadowProjector::trackMoving() {
    kestrix::Game::DelayedCall(
        this,
        [this] {
            isMoving = true;
            AdjustLightCamera();
        },
        kFitDelaySeconds);
    GetObject()->SetActive(true);
    if (m_target) m_localTargetPosition = GetTransform()->InverseTransformPoint(m_target->Position());
    m_followTarget = true;
}

void ShadowProjector::LateUpdate() {
    if (!m_followTarget || !m_target) return;
    GetTransform()->SetPosition(GetTransform()->Position() + m_target->Position() -
                                GetTransform()->TransformPoint(m_localTargetPosition));
    FindReceiver();
    // A caster at rest keeps the shadow last drawn: the light camera draws only while it moves.
    const Vec3 now = m_target->Position();
    if (_lightCamera) _lightCamera->SetEnabled(now != lastTargetPosition);
    lastTargetPosition = now;
    if (_lightCamera && _lightCamera->Enabled()) FitParts();
}

engine::Rect ShadowProjector::CastersPart() const {
    if (!_lightCamera || !m_target) return {};
    const engine::Affine toCamera = GetTransform()->LocalToWorld().Inverse();
    const float halfHeight = _lightCamera->OrthographicSize(), halfWidth = halfHeight * _lightCamera->Aspect();
    engine::Bounds seen;
    for (const Ref<engine::Renderer>& renderer : m_target->GetComponentsInChildren<engine::Renderer>()) {
        if (renderer->Enabled() && _lightCamera->Sees(renderer->GetObject()->Layer())) {
            seen.Enclose(renderer->WorldBounds().Mapped(toCamera));
        }
    }
    if (seen.Empty() || halfWidth <= 0 || halfHeight <= 0) return {};
    // The window's x runs right and its y up from its middle; the texture's rows run down from its top.
    // The texel edge at a share of the picture's side, pushed out by the margin on that side.
    const auto edge = [](float share, float side) {
        return std::clamp(std::floor(share * kShadowTexels + side * kPartMargin) + (side > 0), 0.f, kShadowTexels);
    };
    const float left = edge((seen.min.x / halfWidth + 1) / 2, -1), right = edge((seen.max.x / halfWidth + 1) / 2, 1);
    const float top = edge((1 - seen.max.y / halfHeight) / 2, -1), bottom = edge((1 - seen.min.y / halfHeight) / 2, 1);
    if (right <= left || bottom <= top) return {};
    return {left / kShadowTexels, top / kShadowTexels, (right - left) / kShadowTexels, (bottom - top) / kShadowTexels};
}

void ShadowProjector::FitParts() {
    const engine::Rect part = CastersPart();
    if (part.width <= 0 || part.height <= 0) {
        _lightCamera->SetEnabled(false);
        if (_projector) _projector->SetPart({});
        return;
    }
    // A square of whole texels of the picture round the part, drawn into a texture of its own size: the same texels
    // that the whole picture would hold there.
    const int side = PartSide(std::max(part.width, part.height) * kShadowTexels);
    const float share = static_cast<float>(side) / kShadowTexels;
    const auto start = [&](float from, float size) {
        return std::clamp(std::floor((from + size / 2 - share / 2) * kShadowTexels) / kShadowTexels, 0.f, 1 - share);
    };
    const engine::Rect drawn{start(part.x, part.width), start(part.y, part.height), share, share};
    if (const auto& target = _lightCamera->Target(); !target || target->Width() != side) {
        auto texture = std::make_shared<engine::Texture>(engine::TextureLayout{side, side});
        if (_projector && _projector->GetMaterial()) _projector->GetMaterial()->SetTexture("_ShadowTex", texture);
        _lightCamera->SetTarget(std::move(texture));
    }
    _lightCamera->SetRegion(drawn);
    if (_projector) _projector->SetPart(drawn);
}

void ShadowProjector::FindReceiver() {
    if (!_projector) return;
    const auto ground = engine::Physics::Raycast({GetTransform()->Position(), GetTransform()->Forward()}, kLongestFall,
                                                 {.layers = engine::LayerMask::Of({"Ground"})});
    _projector->SetReceiverDistance(ground ? ground->distance : 0);
}

void ShadowProjector::AdjustLightCamera() {
    engine::Bounds box{engine::kZero, engine::kZero};
    for (const Ref<engine::Renderer>& caster : CasterTarget) {
        if (caster) box.Enclose(caster->WorldBounds());
    }
    box = engine::Bounds::Around(box.Center(), box.Extents() + engine::kOne * boundsOffset);
    if (!_lightCamera) return;
    Assets::Script::Utils::ShadowUtils::SetLightCamera(box, *_lightCamera);
    if (!_projector) return;
    _projector->SetAspectRatio(_lightCamera->Aspect());
    _projector->SetOrthographicSize(_lightCamera->OrthographicSize());
    _projector->SetNearClipPlane(_lightCamera->NearPlane());
    _projector->SetFarClipPlane(_lightCamera->FarPlane());
}

void ShadowProjector::addShadowCaster(Ref<engine::Transform> trans) {
    if (!trans) return;
    if (const auto skin = trans->GetComponent<engine::SkinnedMeshRenderer>()) CasterTarget.push_back(skin);
    m_target = trans;
}

void ShadowPlane::Describe(engine::Schema<ShadowPlane>&) {}

void ShadowPlane::Initialize() {
    constexpr float kAbove = 100, kAhead = 4, kReach = 10000, kLift = 0.01f;
    const Vec3 from = GetTransform()->Position() + engine::kUp * kAbove + engine::kForward * kAhead;
    const auto ground = engine::Physics::Raycast({from, -engine::kUp}, kReach);
    if (!ground) return;
    hitPoint = ground->point;
    if (!m_obShadow) {
        m_obShadow = engine::Instantiate(engine::LoadTemplate("UnPack/ShadowPlane"));
        if (!m_obShadow) return;
    }
    const Ref<engine::ClipPlayer> animated = GetObject()->GetComponentInChildren<engine::ClipPlayer>();
    m_obTransform = animated ? animated->GetTransform() : GetTransform();
    m_obShadow->GetTransform()->SetParent(m_obTransform);
    m_obShadow->GetTransform()->SetPosition(hitPoint + engine::kUp * kLift);
    m_obShadow->SetName("ShadowPlane");
}

void ShadowPlane::LateUpdate() {
    constexpr float kLift = 0.02f;
    if (!m_obShadow || !m_obTransform) return;
    const Vec3 follow = m_obTransform->Position();
    m_obShadow->GetTransform()->SetPosition({follow.x, hitPoint.y + kLift, follow.z});
    m_obShadow->GetTransform()->SetRotation({});
}

/*
 * Draws a crosshair of a centre and four arms, whose distance and colour follow the state of the
 * weapon. PlayAnimWithMachinegun picks the colour and sets off the kick of a shot. Spread only
 * stores where the arms start and where they should go; Update then eases them there with Damp,
 * and Show places and paints them. Machine shotguns pulse the whole crosshair in scale instead of
 * moving its arms.
 */
#include "gameplay/shooting/crosshairs_monitor.h"

#include <algorithm>

#include "data/profile/player.h"
#include "data/ui_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

using namespace engine;

namespace {

// Depth is left alone, so that a pulse moves nothing that marks a point beyond the crosshair.
constexpr Vec3 kPulseScale{1.5f, 1.5f, 1};
constexpr float kPulseOutSeconds = 0.05f;
constexpr float kPulseBackSeconds = 0.1f;

/// One step of a critically damped spring, which arrives in about `smoothSeconds`.
float Damp(float value, float goal, float& velocity, float smoothSeconds, float seconds) {
    constexpr float kShortestSeconds = 0.0001f;
    // Smoothing over 0.1 seconds gives a stiffness of 20. From 10 towards 0, at rest, a step of
    // 0.05 seconds gives a decay of about 0.37 and an offset and drift of 10 each, so the result
    // is about 7.4. A step of 0 seconds changes nothing.
    const float stiffness = 2 / std::max(smoothSeconds, kShortestSeconds);
    const float decay = std::exp(-stiffness * seconds);
    const float offset = value - goal;
    const float drift = (velocity + stiffness * offset) * seconds;
    velocity = (velocity - stiffness * drift) * decay;
    return goal + (offset + drift) * decay;
}

}  // namespace

void CrosshairsMonitor::Describe(Schema<CrosshairsMonitor>& schema) {
    schema.Field("m_DefaultColor", &CrosshairsMonitor::m_DefaultColor)
        .Field("m_TouchColor", &CrosshairsMonitor::m_TouchColor)
        .Field("m_AimTargetColor", &CrosshairsMonitor::m_AimTargetColor)
        .Field("m_CenterCrosshairsImage", &CrosshairsMonitor::m_CenterCrosshairsImage)
        .Field("m_LeftCrosshairsImage", &CrosshairsMonitor::m_LeftCrosshairsImage)
        .Field("m_TopCrosshairsImage", &CrosshairsMonitor::m_TopCrosshairsImage)
        .Field("m_RightCrosshairsImage", &CrosshairsMonitor::m_RightCrosshairsImage)
        .Field("m_BottomCrosshairsImage", &CrosshairsMonitor::m_BottomCrosshairsImage)
        .Field("m_MaxQuadrantSpread", &CrosshairsMonitor::m_MaxQuadrantSpread)
        .Field("m_QuadrantOffset", &CrosshairsMonitor::m_QuadrantOffset)
        .Field("m_InitQuadrantSpread", &CrosshairsMonitor::m_InitQuadrantSpread);
}

void CrosshairsMonitor::PositionSprite(Transform& spriteRectTransform, float xPosition, float yPosition) {
    // Depth is kept, so that moving an arm does not change its order before or behind other
    // things.
    spriteRectTransform.SetLocalPosition({xPosition, yPosition, spriteRectTransform.LocalPosition().z});
}

void CrosshairsMonitor::SizeSprite(const Image& image, RectTransform& spriteRectTransform) {
    if (const auto& sprite = image.GetSprite()) spriteRectTransform.SetSize(sprite->Layout().size);
}

void CrosshairsMonitor::OnCreate() {
    // Fire and SpriteInit choose between arms and pulse by this id.
    curWeaponId = kestrix::Player::instance().GetWeaponInUseCS();
}

void CrosshairsMonitor::Update() {
    // Until the first Spread the arms stay where they were put.
    if (!mCrosshairSpread) return;
    m_CurrentCrosshairsSpread = Damp(m_CurrentCrosshairsSpread, m_TargetCrosshairsSpread, m_CrosshairsSpreadVelocity,
                                     QuadrantSpreadDamping, Time::Delta());
    Show(m_QuadrantOffset + m_CurrentCrosshairsSpread);
}

void CrosshairsMonitor::PlayAnimWithMachinegun(Bow_Anim toStatus) {
    switch (toStatus) {
        case Bow_Anim::idle:
        case Bow_Anim::pull: CrosshairsColor = m_TouchColor; break;
        case Bow_Anim::shoot:
        case Bow_Anim::fastShoot:
            CrosshairsColor = m_AimTargetColor;
            Fire();
            break;
        case Bow_Anim::end: CrosshairsColor = m_DefaultColor; break;
        case Bow_Anim::stand:
            // The colour must be set before SpriteInit, because Show paints with it there.
            CrosshairsColor = m_DefaultColor;
            SpriteInit();
            break;
        default: break;
    }
}

void CrosshairsMonitor::Fire() {
    if (UIManager::IsMachineShotGun(curWeaponId)) {
        // The way back starts only when the way out is complete, so a pulse lasts 0.15 seconds in
        // all.
        Tween::Scale(this, kPulseScale, kPulseOutSeconds).OnComplete([this] {
            Tween::Scale(this, kOne, kPulseBackSeconds);
        });
        return;
    }
    // Jumps to the widest spread and closes from there. Clearing the flag lets the next Expanding
    // open the arms again, while Narrowed has nothing to do.
    IsExpand = false;
    Spread(m_MaxQuadrantSpread, 0);
}

void CrosshairsMonitor::Expanding() {
    // The flag lets a caller repeat this on every step without throwing the arms back to 0 each
    // time.
    if (IsExpand) return;
    IsExpand = true;
    Spread(0, m_MaxQuadrantSpread);
}

void CrosshairsMonitor::Narrowed() {
    if (!IsExpand) return;
    IsExpand = false;
    Spread(m_MaxQuadrantSpread, 0);
}

void CrosshairsMonitor::BeginCrossHairSpread(bool start, bool expand) {
    if (!start) {
        // Starts from the present spread, so the arms close without a jump; the two cases below
        // first jump to one end of the range.
        Spread(m_CurrentCrosshairsSpread, 0);
    } else if (expand) {
        Spread(m_MaxQuadrantSpread, 0);
    } else {
        Spread(0, m_MaxQuadrantSpread);
    }
}

void CrosshairsMonitor::SpriteInit() {
    if (UIManager::IsMachineShotGun(curWeaponId)) return;
    IsExpand = true;
    Show(m_InitQuadrantSpread);
}

// Every state but Show hides the crosshair.
void CrosshairsMonitor::SetCrossHairState(CrossHairStateType state) {
    mCrosshairState = state;
    GetObject()->SetActive(state == CrossHairStateType::Show);
}

void CrosshairsMonitor::Spread(float from, float to) {
    mCrosshairSpread = true;
    m_CurrentCrosshairsSpread = from;
    m_TargetCrosshairsSpread = to;
}

void CrosshairsMonitor::Show(float armDistance) {
    if (m_CenterCrosshairsImage) m_CenterCrosshairsImage->SetColor(CrosshairsColor);

    const auto place = [&](const Ref<Image>& arm, Vec2 side) {
        if (!arm || !arm->Enabled()) return;
        arm->SetColor(CrosshairsColor);
        // At a distance of 14 the left arm stands at (-14, 0) and the top one at (0, 14).
        PositionSprite(*arm->GetTransform(), side.x * armDistance, side.y * armDistance);
    };
    place(m_LeftCrosshairsImage, {-1, 0});
    place(m_TopCrosshairsImage, {0, 1});
    place(m_RightCrosshairsImage, {1, 0});
    place(m_BottomCrosshairsImage, {0, -1});
}

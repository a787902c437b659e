#pragma once

#include "engine/scene/component.h"
#include "gameplay/shooting/shoot_status.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

/// The crosshair of machine guns: a centre and four arms that jump apart with each shot and close again. Its colour
/// tells resting, touching and firing apart. Any of the images may be missing.
class CrosshairsMonitor : public engine::Component {
public:
    enum class CrossHairStateType { Hide, Show };

    static void Describe(engine::Schema<CrosshairsMonitor>& schema);

    /// Keeps z.
    static void PositionSprite(engine::Transform& spriteRectTransform, float xPosition, float yPosition);
    /// To the size of the image's sprite, if it has one.
    static void SizeSprite(const engine::Image& image, engine::RectTransform& spriteRectTransform);

    void PlayAnimWithMachinegun(Bow_Anim toStatus);
    /// The arms jump out; a machine shotgun's crosshair pulses instead.
    void Fire();
    void Expanding();
    void Narrowed();
    void BeginCrossHairSpread(bool start, bool expand);
    /// Puts the arms at their resting distance.
    void SpriteInit();

    CrossHairStateType CrossHairState() const { return mCrosshairState; }
    /// Also shows or hides the object.
    void SetCrossHairState(CrossHairStateType state);
    float QuadrantOffset() const { return m_QuadrantOffset; }
    float MaxQuadrantSpread() const { return m_MaxQuadrantSpread; }

    void OnCreate() override;
    void Update() override;

    /// About the seconds that the arms take to close.
    float QuadrantSpreadDamping = 0;
    engine::Color CrosshairsColor;

private:
    void Spread(float from, float to);
    void Show(float armDistance);

    engine::Color m_DefaultColor = engine::kWhite;
    engine::Color m_TouchColor{0, 1, 0, 1};
    engine::Color m_AimTargetColor = engine::kRed;
    engine::Ref<engine::Image> m_CenterCrosshairsImage;
    engine::Ref<engine::Image> m_LeftCrosshairsImage;
    engine::Ref<engine::Image> m_TopCrosshairsImage;
    engine::Ref<engine::Image> m_RightCrosshairsImage;
    engine::Ref<engine::Image> m_BottomCrosshairsImage;
    float m_MaxQuadrantSpread = 40;
    float m_QuadrantOffset = 20;
    float m_InitQuadrantSpread = 30;

    float m_CurrentCrosshairsSpread = 0;
    float m_TargetCrosshairsSpread = 0;
    float m_CrosshairsSpreadVelocity = 0;
    bool mCrosshairSpread = false;
    bool IsExpand = true;
    CrossHairStateType mCrosshairState = CrossHairStateType::Show;
    int curWeaponId = 0;
};

#pragma once

#include <memory>

#include "engine/scene/component.h"

class AwardHost;
class CrosshairObject;
struct ProChallengeData;

namespace engine {
class Camera;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine
namespace kestrix::data {
enum WeaponType : int;
}

/// Delivers the bonus that a level's entry granted: a ball pops up and flies to what it concerns, with seconds for a
/// timed level, bullets for a rifle level or a wider spread for a shotgun level. A bonus is delivered once: the award
/// table is cleared by every check.
class AwardInfo : public engine::Component {
public:
    static void Describe(engine::Schema<AwardInfo>& schema);

    void CheckCurrAward(const ProChallengeData& challenge);
    void OnRewardTime(int value, const ProChallengeData& challenge);
    void OnRewardTheBullets(int value, const ProChallengeData& challenge);
    void OnRewardAttackRange(int value, const ProChallengeData& challenge);
    void PlayAni(int value, float flyTime, engine::Vec3 target, const ProChallengeData& challenge);
    void ReplaceCrossHair();

    /// The battle view, which takes the seconds and the bullets.
    engine::Ref<AwardHost> shootView;

private:
    void Arrive(int value, bool timed);

    kestrix::data::WeaponType type{};
    engine::Ref<engine::Text> awardInfo;
    engine::Ref<engine::Image> awardLogo;
    std::shared_ptr<engine::Sprite> awardBullet, awardRanage, awardTime, crosshairCircle, crosshairPoint;
    engine::Ref<engine::Object> goBall, mark;
    bool isEnter = false;
    engine::Ref<CrosshairObject> crosshairObj;
    engine::Ref<engine::Camera> eyeCamera;
    engine::Ref<engine::RectTransform> countDownPos;
};

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

struct ShootData;

namespace kestrix {

/// The effects of a bullet: one that all rifles share in flight, and trails and hits that belong to single weapons.
/// Each of those is named after its weapon's id.
class BulletController : public engine::Component {
public:
    static void Describe(engine::Schema<BulletController>& schema);

    void OnCreate() override;
    void Validate() const override;

    void OnFire(std::shared_ptr<ShootData> data);
    void OnMiss();
    void OnDone();
    void OnReuse();
    /// The effect leaves the bullet, and stays at the end of the shot's path.
    void ShowSpecHitEffect(const ShootData& data);
    void HideSpecEffects();

private:
    using Effects = std::vector<engine::Ref<engine::Object>>;
    using EffectsByWeapon = std::map<int, engine::Ref<engine::Object>>;

    /// Throws for a name that is no number or is used twice.
    static EffectsByWeapon ByWeapon(const Effects& effects);

    engine::Ref<engine::Object> commonFlyingEffect;
    Effects specTailingEffects;
    Effects specHitEffects;

    EffectsByWeapon specTailingEffectDic;
    EffectsByWeapon specHitEffectDic;
    std::shared_ptr<ShootData> currShootData;
};

}  // namespace kestrix

#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

class TargetObject;
struct ShootData;
struct ShootResult;

namespace engine {
class ClipPlayer;
class MeshText;
class SpriteRenderer;
}  // namespace engine

/// The number that a hit leaves over a monster. It comes from the object pool, and goes back when it has played.
class FloatDamageText : public engine::Component {
public:
    static void Describe(engine::Schema<FloatDamageText>& schema);

    void Init(const ShootResult& sr, const ShootData& data, engine::Ref<TargetObject> target);
    /// A critical hit pops in place; any other rises and shrinks.
    void PlayFloatAni(bool isCrit);
    /// The hit's own damage for the machine shotgun, the whole shot's for any other weapon.
    void SetDamageText(const ShootData& data, const ShootResult& sr);

private:
    void Rise(engine::Vec3 base);
    void ReturnToPool();

    engine::Ref<engine::MeshText> damageText;
    /// The height of the rise, over 0 to 1.
    engine::Curve animationCurve;
    engine::Ref<engine::ClipPlayer> mAni;
    engine::Ref<engine::SpriteRenderer> critImg;

    engine::Ref<TargetObject> targetObj;
};

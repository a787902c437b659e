/*
 * Shows the damage of one hit over a monster and then gives its object back to the pool. Init sets
 * the text, size and colour and starts PlayFloatAni, which takes one of three ways: a bare wait
 * when there is no anchor, a clip for a critical hit, or Rise for the rest. Each way ends in
 * ReturnToPool.
 */
#include "combat/hud/float_damage_text.h"

#include "combat/hud/life_bar_rules.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/mesh_text.h"
#include "framework/object_pools.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/hit_score.h"

using engine::Tween;
using engine::Vec3;

namespace {

constexpr engine::Color kRed{242 / 255.0f, 34 / 255.0f, 64 / 255.0f};
constexpr engine::Color kWhite{242 / 255.0f, 242 / 255.0f, 242 / 255.0f};
constexpr engine::Color kGray{121 / 255.0f, 121 / 255.0f, 121 / 255.0f};

constexpr float kBodySize = 25;
constexpr float kHeadSize = 30;

constexpr std::string_view kCritClip = "DamageTextShowAni";
constexpr float kRiseSeconds = 0.8f;
constexpr float kRiseDistance = 5;

}  // namespace

void FloatDamageText::Describe(engine::Schema<FloatDamageText>& schema) {
    schema.Field("damageText", &FloatDamageText::damageText)
        .Field("animationCurve", &FloatDamageText::animationCurve)
        .Field("mAni", &FloatDamageText::mAni)
        .Field("critImg", &FloatDamageText::critImg);
}

void FloatDamageText::Init(const ShootResult& sr, const ShootData& data, engine::Ref<TargetObject> target) {
    targetObj = target;
    // A dodge is tested first, so a miss at the head is grey and of body size, not red.
    const bool head = !sr.isDodge && sr.hitScore == kHeadScore;
    const engine::Color color = sr.isDodge ? kGray : head ? kRed : kWhite;
    damageText->SetText(sr.isDodge ? "miss" : std::to_string(sr.hitDamage));
    damageText->SetFontSize(head ? kHeadSize : kBodySize);
    damageText->SetColor(color);
    critImg->SetColor(color);
    PlayFloatAni(data.isCrit);
}

void FloatDamageText::PlayFloatAni(bool isCrit) {
    // An earlier life may have ended anywhere in the critical hit's clip.
    damageText->GetTransform()->SetLocalScale(engine::kOne);
    critImg->GetObject()->SetActive(false);

    const auto anchor = LifeBarRules::Anchor(targetObj);
    // Without an anchor there is no place for the number, but the object still has to go back to
    // the pool, so it waits as long as a rise would take.
    if (!anchor) return CallLater(kRiseSeconds, [this] { ReturnToPool(); });

    // The start is fixed here, one step below the anchor; the number does not follow the monster
    // afterwards.
    const Vec3 base = anchor->Position() - engine::kUp;
    GetTransform()->SetPosition(base);
    if (!isCrit) return Rise(base);
    mAni->Play(kCritClip);
    CallLater(mAni->Length(kCritClip), [this] { ReturnToPool(); });
}

void FloatDamageText::Rise(Vec3 base) {
    // A whole number from -5 to 4, since the integer range leaves out its upper bound.
    const float drift = static_cast<float>(engine::Random::Range(-5, 5));
    Tween::Scale(this, engine::kOne * 0.1f, kRiseSeconds);
    // The drift and the depth grow evenly with t, while the curve shapes the height. With a drift
    // of 4, t at 0.5 puts the number 2 aside and 2.5 deeper.
    Tween::Value(this, 0, 1, kRiseSeconds, [this, base, drift](float t) {
        GetTransform()->SetPosition(base +
                                    Vec3{drift * t, kRiseDistance * animationCurve.Evaluate(t), kRiseDistance * t});
    }).OnComplete([this] { ReturnToPool(); });
}

void FloatDamageText::ReturnToPool() {
    kestrix::ObjectPools::Destroy(GetObject());
}

void FloatDamageText::SetDamageText(const ShootData& data, const ShootResult& sr) {
    // This overwrites the text that Init has set, so it has to be called after Init to have an
    // effect.
    damageText->SetText(std::to_string(UIManager::IsMachineShotGun(data.weaponId) ? sr.hitDamage : data.hitDamage));
}

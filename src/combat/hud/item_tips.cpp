/*
 * Makes a tip from a prefab under the given canvas, fills in its picture and amount, and runs one
 * of two motions on it. In the UI it rises to a fixed place while its clip plays; over a target it
 * keeps to a point of the world and then speeds away upwards. Both motions end by destroying the
 * tip's object, so callers keep nothing.
 */
#include "combat/hud/item_tips.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene_tools/object_utils.h"
#include "gameplay/targets/target_object.h"

using engine::Ref;
using engine::Tween;
using engine::Vec3;

namespace {

constexpr std::string_view kClip = "FloatTextAni";
constexpr float kRiseInUi = 50;
/// Over a target the tip ends by speeding up to this many units a step.
constexpr float kLastSpeed = 8;
constexpr float kLeaveSeconds = 0.4f;

}  // namespace

void ItemTips::Describe(engine::Schema<ItemTips>& schema) {
    schema.Field("currencyImg", &ItemTips::currencyImg)
        .Field("heart", &ItemTips::heart)
        .Field("gold", &ItemTips::gold)
        .Field("currencyVaule", &ItemTips::currencyVaule)
        .Field("rect", &ItemTips::rect)
        .Field("ani", &ItemTips::ani);
}

Ref<ItemTips> ItemTips::Create(TipsType type, int val, Ref<engine::Canvas> c, Vec3 localPos) {
    if (!c) return nullptr;
    const auto object = nudra::Utils::CreateGameObjectWithName("Prefabs/Effect/ItemTips", c->GetTransform(), localPos);
    if (!object) return nullptr;

    const auto tip = object->GetComponent<ItemTips>();
    tip->SetItemInfo(type, val);
    return tip;
}

void ItemTips::ShowItemTips(TipsType type, int addVal, Ref<TargetObject> target, Ref<engine::Canvas> c) {
    if (!target || !target->m_trans) return;
    // The position is read once, here. The routine never touches the target again, so the target
    // may disappear while the tip plays.
    if (const auto tip = Create(type, addVal, c, {})) tip->StartRoutine(tip->PlayAni(c, target->m_trans->Position()));
}

void ItemTips::ShowItemTipsInUI(TipsType type, int addVal, Vec3 localPos, Ref<engine::Canvas> c) {
    // Starts lower by the height of the rise, so that PlayAniInUI ends exactly at `localPos`: for
    // y = 200 it starts at 150 and climbs back to 200.
    if (const auto tip = Create(type, addVal, c, localPos - engine::kUp * kRiseInUi)) tip->PlayAniInUI();
}

void ItemTips::PlayAniInUI() {
    const float top = GetTransform()->LocalPosition().y + kRiseInUi;
    Tween::MoveLocalY(this, top, PlayClip()).OnComplete([this] { engine::Destroy(GetObject()); });
}

void ItemTips::SetItemInfo(TipsType type, int val) {
    if (type == TipsType::Heart) currencyImg->SetSprite(heart);
    if (type == TipsType::Gold) currencyImg->SetSprite(gold);
    // Has to follow the change of sprite, as it takes its size from the sprite now set.
    currencyImg->SetNativeSize();
    currencyVaule->SetText(std::to_string(val));
}

float ItemTips::PlayClip() {
    ani->Play(kClip);
    return ani->Length(kClip);
}

// Both parameters are taken by value because the routine outlives the call that starts it.
engine::Routine ItemTips::PlayAni(Ref<engine::Canvas> canvas, Vec3 hitPos) {
    const auto overTarget = [this, canvas, hitPos] {
        // Asked for at every step, so the tip follows the point as the camera moves. Without a
        // camera it stays where it is.
        const auto camera = canvas->WorldCamera();
        if (!camera) return rect->LocalPosition();
        // Viewport coordinates run from 0 to 1, and taking off a half measures them from the
        // centre. With a reference resolution of 1920 x 1080, the point (0.75, 0.5) becomes (480,
        // 0).
        const engine::Vec2 fromCentre = camera->WorldToViewportPoint(hitPos).XY() - engine::Vec2{0.5f, 0.5f};
        return engine::WithZ(fromCentre * canvas->ReferenceResolution());
    };
    const Tween::Setter stay = [this, overTarget](float) { rect->SetLocalPosition(overTarget()); };
    const Tween::Setter leave = [this, overTarget](float speed) {
        // Only x still follows the target; y adds up from step to step, and stands still while the
        // time scale is 0.
        rect->SetLocalPosition({overTarget().x, rect->LocalPosition().y + speed * engine::Time::Scale(), 0});
    };

    // Create left the tip at the canvas's origin, so it is put in place before the first wait.
    stay(0);
    co_await Tween::Value(this, 0, 1, PlayClip(), stay);
    co_await Tween::Value(this, 0, kLastSpeed, kLeaveSeconds, leave);
    engine::Destroy(GetObject());
}

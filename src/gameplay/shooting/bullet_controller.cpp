/*
 * Switches a bullet's effects on and off as its shot goes on. The effect lists are turned into
 * maps keyed by weapon id on creation, and OnFire, OnMiss and OnDone look up the weapon of the
 * current shot there. OnFire must come first, as it stores the shot whose hit effect the other two
 * show. OnReuse forgets that shot and hides the effects for the next one.
 */
#include "gameplay/shooting/bullet_controller.h"

#include <charconv>

#include "data/records/Weapons.pb.h"
#include "engine/scene/scene.h"
#include "framework/timers.h"
#include "gameplay/shooting/shoot_data.h"

namespace kestrix {

using engine::Object;
using engine::Ref;

namespace {

constexpr float kAppearSeconds = 0.1f;

void Show(Ref<Object> effect, bool shown) {
    if (effect) effect->SetActive(shown);
}

Ref<Object> Find(const std::map<int, Ref<Object>>& effects, int weaponId) {
    const auto found = effects.find(weaponId);
    return found == effects.end() ? nullptr : found->second;
}

}  // namespace

void BulletController::Describe(engine::Schema<BulletController>& schema) {
    schema.Field("commonFlyingEffect", &BulletController::commonFlyingEffect)
        .Field("specTailingEffects", &BulletController::specTailingEffects)
        .Field("specHitEffects", &BulletController::specHitEffects);
}

BulletController::EffectsByWeapon BulletController::ByWeapon(const Effects& effects) {
    EffectsByWeapon byWeapon;
    for (const Ref<Object>& effect : effects) {
        const std::string& name = effect->Name();
        const char* const end = name.data() + name.size();
        int weaponId = 0;
        // The whole name must be read as a number: "30" passes, while "30b" fails because reading
        // stops before the end. A second "30" fails at emplace, which keeps the first.
        const bool isNumber = !name.empty() && std::from_chars(name.data(), end, weaponId).ptr == end;
        if (!isNumber || !byWeapon.emplace(weaponId, effect).second) {
            throw engine::ContentError("the effect \"" + name + "\" must be named after a weapon id of its own");
        }
    }
    return byWeapon;
}

void BulletController::Validate() const {
    // The maps are thrown away; only the exception for a bad name matters here.
    ByWeapon(specTailingEffects);
    ByWeapon(specHitEffects);
}

void BulletController::OnCreate() {
    specTailingEffectDic = ByWeapon(specTailingEffects);
    specHitEffectDic = ByWeapon(specHitEffects);
}

void BulletController::OnFire(std::shared_ptr<ShootData> data) {
    currShootData = std::move(data);
    if (currShootData->weaponType == data::Riflt) {
        Show(commonFlyingEffect, true);
        // The bullet itself appears a tenth of a second after firing, while the shared effect
        // shows at once.
        Game::DelayedCall(
            this, [this] { Show(GetObject(), true); }, kAppearSeconds);
    }
    // Comes after the rifle's case, so that a weapon with a trail of its own replaces the shared
    // effect just switched on.
    if (const Ref<Object> trail = Find(specTailingEffectDic, currShootData->weaponId)) {
        Show(commonFlyingEffect, false);
        Show(trail, true);
    }
}

void BulletController::OnMiss() {
    Show(commonFlyingEffect, false);
    Show(GetObject(), false);
    if (currShootData) ShowSpecHitEffect(*currShootData);
}

void BulletController::OnDone() {
    Show(commonFlyingEffect, false);
    if (!currShootData) return;
    ShowSpecHitEffect(*currShootData);
    // Unlike a miss, this hides the weapon's trail and leaves the bullet's own object as it is.
    Show(Find(specTailingEffectDic, currShootData->weaponId), false);
}

void BulletController::OnReuse() {
    currShootData = nullptr;
    Show(commonFlyingEffect, false);
    Show(GetObject(), false);
    HideSpecEffects();
}

void BulletController::ShowSpecHitEffect(const ShootData& data) {
    const Ref<Object> effect = Find(specHitEffectDic, data.weaponId);
    if (!effect) return;
    // Detached first, so that the position and scale below hold in the world and hiding or moving
    // the bullet no longer affects the effect.
    effect->GetTransform()->SetParent(nullptr);
    effect->GetTransform()->SetPosition(data.fireDestPos);
    effect->GetTransform()->SetLocalScale(engine::kOne);
    effect->SetActive(true);
}

void BulletController::HideSpecEffects() {
    for (const Ref<Object>& trail : specTailingEffects) Show(trail, false);
    for (const Ref<Object>& hit : specHitEffects) Show(hit, false);
}

}  // namespace kestrix

/*
 * Shows short tips a unit above a world point by playing a clip and handing its length to a shared
 * motion routine. A ComboItem then rises, goes back to its controller and is hidden until reused,
 * while an EnergonItem only holds its place through HoldOver.
 */
#include "target_practice/hud/combo_item.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "target_practice/hud/fight_floating_word_contrl.h"
#include "target_practice/hud/floating_word_motion.h"

namespace {

constexpr std::string_view kClip = "ComboTipsAni";
/// The tips stand this far above the point they mark, so that they do not hide the targets.
constexpr engine::Vec3 kAbovePoint{0, 1, 0};

/// Plays the tip's clip and gives its length; 0 without it.
float PlayTipClip(const engine::Ref<engine::ClipPlayer>& ani) {
    return ani && ani->Play(kClip) ? ani->Length(kClip) : 0;
}

}  // namespace

void ComboItem::Describe(engine::Schema<ComboItem>& schema) {
    schema.Field("ani", &ComboItem::ani)
        .Field("rect", &ComboItem::rect)
        .Field("width", &ComboItem::width)
        .Field("Height", &ComboItem::Height);
}

void ComboItem::PalyFloatAni(engine::Vec3 hitPos) {
    // Rise ends by deactivating the object, so a tip taken out again has to be switched on first.
    GetObject()->SetActive(true);
    StartRoutine(Rise(hitPos + kAbovePoint));
}

engine::Routine ComboItem::Rise(engine::Vec3 point) {
    const float clip = PlayTipClip(ani);
    co_await HoldThenRise(this, rect, {point, mCamera, width, Height}, clip);
    // The tip returns itself before it is hidden; without a controller it is only hidden.
    if (floatContrl) floatContrl->GiveBack(this);
    GetObject()->SetActive(false);
}

void EnergonItem::Describe(engine::Schema<EnergonItem>& schema) {
    schema.Field("ani", &EnergonItem::ani)
        .Field("rect", &EnergonItem::rect)
        .Field("width", &EnergonItem::width)
        .Field("Height", &EnergonItem::Height);
}

void EnergonItem::PalyFloatAni(engine::Vec3 hitPos) {
    GetObject()->SetActive(true);
    StartRoutine(HoldOver(this, rect, {hitPos + kAbovePoint, mCamera, width, Height}, PlayTipClip(ani)));
}

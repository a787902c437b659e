/*
 * Shows an amount of currency at a point of the world and lets it fly off upwards. `SetItemInfo`
 * fills in icon and number; `PalyFloatAni` then starts `Rise`, which holds the word at the point,
 * speeds it away and hands it back to the pool. `hitPos`, `mCamera`, `width` and `Height` have to
 * be set before that.
 */
#include "ui/hud/text_item.h"

#include "data/records/Levels.pb.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/object_pool.h"

using engine::Tween;

namespace {

constexpr std::string_view kClip = "FloatTextAni";
/// The word ends by speeding up to this many units a step.
constexpr float kLastSpeed = 8;
constexpr float kLeaveSeconds = 0.4f;

}  // namespace

void TextItem::Describe(engine::Schema<TextItem>& schema) {
    schema.Field("currencyImg", &TextItem::currencyImg)
        .Field("dollar", &TextItem::dollar)
        .Field("diamond", &TextItem::diamond)
        .Field("currencyVaule", &TextItem::currencyVaule)
        .Field("rect", &TextItem::rect)
        .Field("ani", &TextItem::ani)
        .Field("width", &TextItem::width)
        .Field("Height", &TextItem::Height);
}

void TextItem::SetItemInfo(const kestrix::data::Currency& currency) {
    if (currencyImg) {
        // Types other than these two leave the sprite as it was.
        if (currency.type() == kestrix::data::Dollar) currencyImg->SetSprite(dollar);
        if (currency.type() == kestrix::data::Diamond) currencyImg->SetSprite(diamond);
        currencyImg->SetNativeSize();
    }
    if (currencyVaule) currencyVaule->SetText(std::to_string(currency.value()));
}

void TextItem::PalyFloatAni(int type) {
    GetObject()->SetActive(true);
    StartRoutine(Rise(type));
}

// Viewport coordinates run from 0 to 1, while the result is measured from the middle: at 1080 by
// 1920 a view point of (0.75, 0.5) gives (270, 0). Without a camera the word stays where it is.
engine::Vec3 TextItem::OverPoint() const {
    if (!mCamera || !rect) return rect ? rect->LocalPosition() : engine::Vec3{};
    const engine::Vec3 view = mCamera->WorldToViewportPoint(hitPos);
    return {width * (view.x - 0.5f), Height * (view.y - 0.5f), 0};
}

engine::Routine TextItem::Rise(int type) {
    // The point is worked out anew at every step, so the word stays on it while the camera moves.
    const Tween::Setter stay = [this](float) {
        if (rect) rect->SetLocalPosition(OverPoint());
    };
    // Sideways the word still follows the point, but its height builds on its own last height. The
    // time scale slows the climb along with the game.
    const Tween::Setter leave = [this](float speed) {
        if (rect) rect->SetLocalPosition({OverPoint().x, rect->LocalPosition().y + speed * engine::Time::Scale(), 0});
    };
    // Places a reused word before the first tween step, so it does not start from its last
    // position.
    stay(0);
    const float clip = ani && ani->Play(kClip) ? ani->Length(kClip) : 0;
    co_await Tween::Value(this, 0, 1, clip, stay);
    co_await Tween::Value(this, 0, kLastSpeed, kLeaveSeconds, leave);
    // `type` has to be the key the word was taken from the pool with.
    ObjectPool::GetInstance().RecycleObj(type, GetObject());
}

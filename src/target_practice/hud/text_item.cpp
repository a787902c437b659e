/*
 * Fills a word with a currency's sprite and amount, plays it and returns its object to the pool.
 * The position, camera and canvas size have to be set before PalyFloatAni, because Rise passes
 * them on as it begins.
 */
#include "target_practice/hud/text_item.h"

#include "data/records/Levels.pb.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/object_pool.h"
#include "target_practice/hud/floating_word_motion.h"

namespace {

constexpr std::string_view kClip = "FloatTextAni";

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
        if (currency.type() == kestrix::data::Dollar) currencyImg->SetSprite(dollar);
        if (currency.type() == kestrix::data::Diamond) currencyImg->SetSprite(diamond);
        // The sprites may differ in size, so the image is fitted to the one just set.
        currencyImg->SetNativeSize();
    }
    if (currencyVaule) currencyVaule->SetText(std::to_string(currency.value()));
}

void TextItem::PalyFloatAni(int type) {
    GetObject()->SetActive(true);
    StartRoutine(Rise(type));
}

engine::Routine TextItem::Rise(int type) {
    // Without a player, or if the clip does not start, the length passed on is 0.
    const float clip = ani && ani->Play(kClip) ? ani->Length(kClip) : 0;
    co_await HoldThenRise(this, rect, {hitPos, mCamera, width, Height}, clip);
    // This must stay the last step: afterwards the pool may hand the object out again.
    ObjectPool::GetInstance().RecycleObj(type, GetObject());
}

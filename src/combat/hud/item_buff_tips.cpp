/*
 * Slides one strip in from below its resting place, holds it there for `tipsStopTime` and sends it
 * out at the top. The strip is reused from item to item, so ShowTips first drops whatever the
 * previous item still has pending.
 */
#include "combat/hud/item_buff_tips.h"

#include "combat/hud/item_buff_controller.h"
#include "data/records/Items.pb.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "framework/scene_tools/panel_tweens.h"

using engine::Tween;

namespace {

constexpr float kTravel = 100;
constexpr float kPlainSlideSeconds = 0.3f;

}  // namespace

void ItemBuffTips::Describe(engine::Schema<ItemBuffTips>& schema) {
    schema.Field("itemBuff", &ItemBuffTips::itemBuff)
        .Field("buffText", &ItemBuffTips::buffText)
        .Field("tips", &ItemBuffTips::tips)
        .Field("tweenalpha", &ItemBuffTips::tweenalpha)
        .Field("tipsStopTime", &ItemBuffTips::tipsStopTime);
}

void ItemBuffTips::OnCreate() {
    tips->SetAnchoredPosition({0, -kTravel});
}

void ItemBuffTips::ShowTips(const kestrix::data::ItemData& itemData) {
    itemBuff->InitData(itemData.id(), itemData.itemicon(), itemData.level(), false);
    buffText->SetText(Global::GetLanguage(itemData.itemdescription()));

    // Without this the previous item's delayed call would still fire and send the new item away
    // too soon.
    CancelCalls();
    Tween::Cancel(tips);
    const float slideSeconds = tweenalpha ? tweenalpha->during : kPlainSlideSeconds;
    if (tweenalpha) tweenalpha->Play();
    Tween::MoveLocal(tips, {}, slideSeconds);

    // Counted from the start of the slide: without a fade and with the default stop, the strip
    // leaves after 0.3 + 1 = 1.3 seconds.
    CallLater(slideSeconds + tipsStopTime, [this, slideSeconds] {
        if (tweenalpha) tweenalpha->PlayReverse();
        Tween::MoveLocal(tips, {0, kTravel, 0}, slideSeconds);
    });
}

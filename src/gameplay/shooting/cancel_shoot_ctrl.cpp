/*
 * Labels the cancel area in Chinese or English at the start, and shows its hint while a pointer is
 * over it or pressed on it.
 */
#include "gameplay/shooting/cancel_shoot_ctrl.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/global.h"

using namespace engine;

void CancelShootCtrl::Describe(Schema<CancelShootCtrl>& schema) {
    schema.Field("cancelAndroid", &CancelShootCtrl::cancelAndroid)
        .Field("cancelIOS", &CancelShootCtrl::cancelIOS)
        .Field("cancelTips", &CancelShootCtrl::cancelTips)
        .Field("cancelTipsTxt", &CancelShootCtrl::cancelTipsTxt);
}

void CancelShootCtrl::Start() {
    // Labels that are not set are skipped, so a scene may supply just some of them.
    for (const Ref<Text>& text : {cancelAndroid, cancelIOS, cancelTipsTxt}) {
        if (text) text->SetText(Global::isCnVersion ? "取消" : "CANCEL");
    }
}

void CancelShootCtrl::ShowHint(bool shown) {
    if (cancelTips) cancelTips->SetActive(shown);
}

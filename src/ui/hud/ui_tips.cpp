/*
 * Plays short fixed notices on one lasting panel, which other code reaches through
 * `UIManager::uiTips`.
 */
#include "ui/hud/ui_tips.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace {

constexpr std::string_view kClip = "TipsAnimation";
constexpr float kClipSpeed = 0.3f;

}  // namespace

void UITips::Describe(engine::Schema<UITips>& schema) {
    schema.Field("mAnimation", &UITips::mAnimation).Field("tipWords", &UITips::tipWords);
}

void UITips::PlayAnimation(TipType type) {
    // Tested before the text is set, so a notice that is showing keeps its words and runs to its
    // end.
    if (mAnimation->IsPlaying(kClip)) return;
    if (type == TipType::NoAds) tipWords->SetText("PLEASE TRY AGAIN LATER");
    if (type == TipType::NoCoins) tipWords->SetText("NO ENOUGH COINS");

    mAnimation->State(kClip)->speed = kClipSpeed;
    mAnimation->Play(kClip);
}

void ShowNoAdsTip() {
    if (UIManager::uiTips) UIManager::uiTips->ShowNoAds();
}

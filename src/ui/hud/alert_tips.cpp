/*
 * Makes a fresh tip from its template for every `ShowTips`, places it, and lets `Show` set the
 * text, play the clip and schedule the removal.
 */
#include "ui/hud/alert_tips.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

constexpr std::string_view kClip = "TipsAnimation";
constexpr float kClipSpeed = 0.3f;
constexpr float kLifeSeconds = 1;

}  // namespace

void AlertTips::Describe(engine::Schema<AlertTips>& schema) {
    schema.Field("tipsContent", &AlertTips::tipsContent)
        .Field("mAnimation", &AlertTips::mAnimation)
        .Field("bubble", &AlertTips::bubble);
}

void AlertTips::ShowTips(const std::string& content, engine::Vec3 pos, engine::Ref<engine::Canvas> canvas) {
    const auto tip = engine::Instantiate(engine::LoadTemplate(kPath))->GetComponent<AlertTips>();

    // Without a canvas, x and y of `pos` are taken as they are.
    engine::Vec2 place = canvas ? canvas->WorldToScreen(pos) : pos.XY();
    const float halfWidth = tip->bubble->Size().x / 2;
    // Keeps the bubble inside the sides: 200 wide on a reference width of 1080, its x stays within
    // 100 to 980. The height is not limited.
    place.x =
        engine::Clamp(place.x, halfWidth, tip->GetComponent<engine::Canvas>()->ReferenceResolution().x - halfWidth);
    tip->bubble->SetAnchoredPosition(place);
    tip->Show(content);
}

void AlertTips::Show(const std::string& content) {
    tipsContent->SetText(content);
    // Returning here keeps a running tip from being scheduled for removal twice.
    if (mAnimation->IsPlaying(kClip)) return;

    mAnimation->State(kClip)->speed = kClipSpeed;
    mAnimation->Play(kClip);
    engine::Destroy(GetObject(), kLifeSeconds);
}

/*
 * Presents an obstacle on a panel. ShowObstacleCue loads the model hidden, plays the cue clip for
 * the target's prompt type and slides the model in shortly before that clip ends. The button
 * closes the panel, but for the Woman type a heart first appears, flies to mTransPos and plays its
 * last clip. OnExhibitionComplete then destroys model and panel and runs the job handed over at
 * the start.
 */
#include "target_practice/hud/obstacle_info.h"

#include "data/loading/res_loader_mgr.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/sound/sound_manager.h"
#include "framework/timers.h"

using engine::Ref;

namespace {

constexpr float kSlideSeconds = 0.4f, kHeartFlightSeconds = 0.3f, kHeartPause = 0.5f;
/// The model comes in this much before the cue's clip ends.
constexpr float kEarly = 0.1f;

void PlaySound(const char* name) {
    QV::Sound::SoundManager::Instance().Play(name);
}

}  // namespace

void ObstacleInfo::Describe(engine::Schema<ObstacleInfo>& schema) {
    schema.Field("animation", &ObstacleInfo::animation)
        .Field("btn", &ObstacleInfo::btn)
        .Field("mTransPos", &ObstacleInfo::mTransPos)
        .Field("modelSlot", &ObstacleInfo::modelSlot)
        .Field("heart3D", &ObstacleInfo::heart3D);
}

void ObstacleInfo::OnCreate() {
    if (btn) btn->onClick.Add(this, &ObstacleInfo::OnCloseExhibition);
}

void ObstacleInfo::ShowObstacleCue(const std::string& name, Ref<kestrix::TargetController> targetCtrl,
                                   std::function<void()> doJob) {
    if (!targetCtrl) return;
    OnComplete = std::move(doJob);
    LoadObstacleModel(name);
    type = targetCtrl->promptType;
    obstacleType = targetCtrl->TcType;

    // With no clip to play the wait stays at -0.1 and is raised to 0 below, so the model comes in
    // without a wait. A clip of 1.5 seconds gives 1.4.
    float wait = -kEarly;
    const char* clip = type == TargetPromptType::ForbidAttack ? "ObstacleCueAni"
                       : type == TargetPromptType::CanAttack  ? "ObstacleCanAttackAni"
                                                              : nullptr;
    if (clip && animation && animation->Play(clip)) wait = animation->Length(clip) - kEarly;
    PlaySound("UI_TURN_OUT");
    kestrix::Game::DelayedCall(
        this,
        [this] {
            // Still empty if the model could not be loaded; the cue has then played without it.
            if (!go_Obstacle) return;
            go_Obstacle->SetActive(true);
            engine::Tween::MoveLocalX(go_Obstacle, 0, kSlideSeconds);
            PlaySound("UI_BUTTON");
        },
        std::max(wait, 0.0f));
}

void ObstacleInfo::LoadObstacleModel(const std::string& name) {
    const Ref<engine::Object> original = ResLoaderMgr::Instance().Load("Prefabs/Obstacle/" + name);
    if (!original) {
        engine::Log::Error("LoadObstacleModel:name={}", name);
        return;
    }
    go_Obstacle = engine::Instantiate(original, modelSlot ? modelSlot : GetTransform());
    // Hidden until the delayed call in ShowObstacleCue slides it in.
    go_Obstacle->SetActive(false);
}

void ObstacleInfo::OnCloseExhibition() {
    if (obstacleType != ObstacleType::Woman) return OnExhibitionComplete();
    // The heart takes a while, and a second press in that time would start another heart and
    // complete the exhibition twice.
    if (closing) return;
    closing = true;
    if (btn) btn->SetEnabled(false);
    BreakHeart();
}

void ObstacleInfo::BreakHeart() {
    const Ref<engine::Object> heart = heart3D ? engine::Instantiate(heart3D, GetTransform()) : nullptr;
    if (!heart) return;
    heart->GetTransform()->SetLocalScale(engine::kZero);
    const Ref<engine::ClipPlayer> clips = heart->GetComponent<engine::ClipPlayer>();
    if (clips) clips->Play("HeartAniShow");
    PlaySound("SE_SCORE_SHOW");
    const float shown = clips ? clips->Length("HeartAniShow") : 0;
    engine::Tween::Delay(this, shown + kHeartPause, [this, heart, clips] {
        // The heart may have been destroyed during the delay.
        if (!heart) return;
        // Scaling and flight take the same time, so the heart reaches full size as it arrives.
        // Without mTransPos it moves to where it already is, which keeps the completion step
        // running.
        engine::Tween::Scale(heart, engine::kOne, kHeartFlightSeconds);
        engine::Tween::Move(heart, mTransPos ? mTransPos->Position() : heart->GetTransform()->Position(),
                            kHeartFlightSeconds)
            .OnComplete([this, heart, clips] {
                if (clips) clips->Play("HearAniMiss");
                PlaySound("SE_RESULT_TROPHY");
                engine::Tween::Delay(this, clips ? clips->Length("HearAniMiss") : 0, [this, heart] {
                    engine::Destroy(heart);
                    OnExhibitionComplete();
                });
            });
    });
}

void ObstacleInfo::OnExhibitionComplete() {
    engine::Destroy(go_Obstacle);
    engine::Destroy(GetObject());
    // The job is taken out of the member before it runs, so it runs once even if it leads back
    // here.
    if (const auto next = std::exchange(OnComplete, nullptr)) next();
}

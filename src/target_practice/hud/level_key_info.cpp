/*
 * Plays the arrival of a key: the panel opens, and two seconds later a key pops up over the hit
 * point, flies to its slot and gives way to the slot's own object. OnFallKey reads the key count
 * and starts the timer for OnDropKey, which spawns the key and hands it to PalyAni. Start has to
 * run first, as it finds the camera and canvas size that OverPoint needs.
 */
#include "target_practice/hud/level_key_info.h"

#include "data/profile/player.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "framework/scene_tools/object_utils.h"
#include "framework/sound/sound_manager.h"
#include "framework/timers.h"

using engine::Ref;
using engine::Vec3;

namespace {

constexpr float kPanelSeconds = 2, kRiseExtra = 0.5f, kFlightSeconds = 0.5f, kLingerSeconds = 1;
constexpr int kMostShownKeys = 2;

void PlaySound(const char* name) {
    QV::Sound::SoundManager::Instance().Play(name);
}

float LengthOf(const Ref<engine::ClipPlayer>& clips, const char* name) {
    return clips ? clips->Length(name) : 0;
}

}  // namespace

void LevelKeyInfo::Describe(engine::Schema<LevelKeyInfo>& schema) {
    schema.Field("mList", &LevelKeyInfo::mList).Field("mAni", &LevelKeyInfo::mAni).Field("view", &LevelKeyInfo::view);
}

void LevelKeyInfo::Start() {
    if (!view) view = GetTransform()->Parent() ? GetTransform()->Parent() : GetTransform();
    const Ref<engine::Canvas> canvas = view ? view->GetObject()->GetComponentInParent<engine::Canvas>()
                                            : GetObject()->GetComponentInParent<engine::Canvas>();
    // Without a canvas the camera stays unset, and OverPoint then gives the origin.
    if (!canvas) return;
    mCamera = canvas->WorldCamera() ? canvas->WorldCamera() : engine::Camera::Main();
    width = canvas->ReferenceResolution().x;
    height = canvas->ReferenceResolution().y;
}

void LevelKeyInfo::OnFallKey(Vec3 hitPos) {
    index = Player::instance().Keys();
    if (index <= kMostShownKeys && std::ssize(mList) >= index) {
        for (int slot = 0; slot < index; ++slot) {
            if (mList[slot]) mList[slot]->GetObject()->SetActive(true);
        }
    }
    if (mAni) mAni->Play("KeyPointAni");
    kestrix::Game::DelayedCall(
        this, [this, hitPos] { OnDropKey(hitPos); }, kPanelSeconds);
}

void LevelKeyInfo::OnDropKey(Vec3 hitPos) {
    const Ref<engine::Object> key = nudra::Utils::Spawn("UnPack/Key", view ? view : GetTransform());
    if (!key) return;
    // Hidden until PalyAni has found the slot to fly to, so a key without a slot never shows.
    key->SetActive(false);
    PalyAni(hitPos, key);
}

Vec3 LevelKeyInfo::OverPoint(Vec3 hitPos) const {
    if (!mCamera) return {};
    const Vec3 seen = mCamera->WorldToViewportPoint(hitPos);
    // Viewport coordinates run from 0 to 1, while the canvas position counts from its centre: on a
    // width of 1080, a seen.x of 0.75 gives 270.
    return {width * (seen.x - 0.5f), height * (seen.y - 0.5f), 0};
}

void LevelKeyInfo::PalyAni(Vec3 hitPos, Ref<engine::Object> key) {
    if (index < 0 || index >= std::ssize(mList) || !mList[index]) return;
    const Ref<engine::Transform> slot = mList[index];
    key->SetActive(true);
    PlaySound("SE_OPEN_BOX");
    const Ref<engine::ClipPlayer> clips = key->GetComponent<engine::ClipPlayer>();
    if (clips) clips->Play("KeyBeginAni");

    // The tween serves only as a clock and its value is ignored. Each step places the key anew, so
    // it stays over the hit point even if the camera moves.
    engine::Tween::Value(key, 0, 50, LengthOf(clips, "KeyBeginAni") + kRiseExtra, [this, key, hitPos](float) {
        if (key) key->GetTransform()->SetLocalPosition(OverPoint(hitPos));
    }).OnComplete([this, key, slot, clips] {
        PlaySound("UI_STAGE_INFO");
        engine::Tween::Move(key, slot->Position(), kFlightSeconds).OnComplete([this, key, slot, clips] {
            PlaySound("SE_GETCURRENCY");
            if (clips) clips->Play("KeyFinishAni");
            engine::Tween::Delay(this, LengthOf(clips, "KeyFinishAni") + kLingerSeconds, [this, key, slot] {
                // The slot's object comes on in the same step that hides the flown key, so the key
                // seems to stay in place.
                if (slot) slot->GetObject()->SetActive(true);
                if (key) key->SetActive(false);
                if (mAni) mAni->Play("KeyPointDisappearAni");
            });
        });
    });
}

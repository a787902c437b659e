/*
 * Dresses a battle's field: it starts the ambient sound, loads particles, runs the camera's entry
 * clip and passes the wind on. Loading picks the entry clip, which `PlayAttend` then plays and
 * `JumpAttend` can cut short; both report through the callback they are given. Delayed work holds
 * only a weak pointer to the manager, so it must be owned by a `shared_ptr`, and work that ends
 * after the manager is gone does nothing.
 */
#include "gameplay/battle/field_manager.h"

#include <algorithm>

#include "data/common_defines.h"
#include "data/loading/res_loader_mgr.h"
#include "data/records/table_rows.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "framework/core.h"
#include "framework/detect_hardware.h"
#include "framework/scene_tools/anim_utility.h"
#include "framework/scene_tools/scene_utils.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/battle/base_field.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/shoot_status.h"

using QV::Data::CommonDefines::IsEmptyString;

namespace {

// Where a skipped entry leaves the camera rig, relative to its parent.
constexpr engine::Vec3 kEyePosition{0, 5, 0};

// Unknown hardware counts as high end.
const char* TierSuffix() {
    switch (Core::hardware ? Core::hardware->performance() : End_Device::HighEnd) {
        case End_Device::LowEnd: return "lowend";
        case End_Device::MiddleEnd: return "middleend";
        default: return "highend";
    }
}

}  // namespace

// Takes the plug-in of the field kept at this moment, so the field has to be in place before the
// manager is made.
FieldManager::FieldManager() {
    if (StaticObjectManager::goField) mField = StaticObjectManager::goField->GetComponent<IBaseField>();
}

void FieldManager::Load(const ProFieldDataCfg&, const ProFieldShapeDataCfg& shapeCfg, GameType gameType) {
    LoadBG(shapeCfg, gameType);
}

void FieldManager::LoadBG(const ProFieldShapeDataCfg& shapeCfg, GameType gameType) {
    if (!IsEmptyString(shapeCfg.EnvSoundName)) {
        QV::Sound::SoundManager::Instance().Play(shapeCfg.EnvSoundName, QV::Sound::MuteType::SoundEff, true);
    }
    PrepareAttend(shapeCfg.AttendAnim);
    // Other game types go without the field's particles.
    if (gameType == GameType::TargetPractice) LoadEnvParticles(shapeCfg.EnvParticleName);
}

// Picks one clip at random from a list split at `#`. An empty list marks the entry as over right
// away and leaves `attendAnimName` empty, which `PlayAttend` takes as nothing to play.
void FieldManager::PrepareAttend(const std::string& clipNames) {
    const auto rig = engine::FindWithTag("amsound");
    if (!rig) return;

    m_attend = rig->GetComponent<engine::ClipPlayer>();
    attendOver = IsEmptyString(clipNames);
    if (attendOver) return;

    const std::vector<std::string> choices = engine::Split(clipNames, '#');
    attendAnimName = engine::Random::Pick(choices);
    const auto clip = ResLoaderMgr::Instance().Load<engine::AnimationClip>("Prefabs/Environment/" + attendAnimName);
    if (!clip) engine::Log::Error("there is no entry clip {}", attendAnimName);
    if (m_attend) m_attend->AddClip(clip, attendAnimName);
}

// Names are split at `|` and get the device tier's suffix: `dust|fog` on a low-end device loads
// `Prefabs/Effect/dustlowend` and `Prefabs/Effect/foglowend`.
void FieldManager::LoadEnvParticles(const std::string& names) {
    if (IsEmptyString(names)) return;

    const auto parent = engine::FindWithTag("FxTemporaire");
    const auto place = [parent, field = weak_from_this()](engine::Ref<engine::Object> prefab) {
        const auto manager = field.lock();
        if (!manager) return;
        const auto particles = manager->m_EnvParticles.emplace_back(engine::Instantiate(prefab));
        // Without a tagged parent the particles are still created, only not attached.
        if (parent) SceneUtils::AddChild(particles, parent->GetTransform());
    };
    for (const std::string& name : engine::Split(names, '|')) {
        ResLoaderMgr::Instance().LoadAsync("Prefabs/Effect/" + name + TierSuffix(), place);
    }
}

void FieldManager::PlayAttend(AttendDone jobdone) {
    const auto finish = [jobdone, field = weak_from_this()] {
        const auto manager = field.lock();
        if (!manager) return;
        jobdone(Shoot_Res_Status::AttendAnim);
        manager->attendOver = true;
    };
    if (IsEmptyString(attendAnimName)) return finish();

    // The value returned by `SafePlay` serves as the delay until the end is reported; the tween is
    // kept so that a skip can cancel it.
    attendEnd = engine::Tween::Delay(AnimUtility::SafePlay(m_attend, attendAnimName), finish);
}

void FieldManager::JumpAttend(AttendDone jobdone) {
    if (attendOver || !m_attend) return;

    m_attend->Stop();
    // Stopping leaves the rig wherever the clip had brought it, so it is set to its resting place
    // by hand.
    m_attend->GetTransform()->SetLocalPosition(kEyePosition);
    m_attend->GetTransform()->SetLocalRotation({});
    // Without this the delayed `finish` would report the same entry a second time.
    attendEnd.Cancel();
    // Set before reporting, so a callback that asks to skip again returns at once.
    attendOver = true;
    jobdone(Shoot_Res_Status::AttendAnim);
}

void FieldManager::windTakeEffect(engine::Vec3 wind) {
    if (!StaticObjectManager::goField) return;

    const auto sky = SceneUtils::FindChild(StaticObjectManager::goField->GetTransform(), "sky");
    if (const auto clouds = sky ? sky->GetComponent<engine::Animator>() : nullptr) {
        // Speed follows the squared wind strength within limits: a wind of length 1 gives 0.001,
        // and from a squared length of 2 on it stays at 0.002. With no wind the clouds still drift
        // at 0.0001.
        clouds->SetSpeed(std::clamp(engine::Dot(wind, wind) * 0.001f, 0.0001f, 0.002f));
        // A wind with x of exactly 0 counts as counterwise.
        clouds->Play(wind.x > 0 ? "windcloud" : "windcloudcounterwise");
    }
    if (mField) mField->windTakeEffect(wind);
}

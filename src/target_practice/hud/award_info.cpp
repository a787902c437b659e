/*
 * Plays the arrival of a level's bonus and credits it. CheckCurrAward looks the level up in
 * Global::awardDic and picks the picture, text and target by kind; PlayAni times the pop and the
 * flight; Arrive hides the mark and hands over the bonus, then empties the table. The kind rests
 * on the challenge's time constraint first and the weapon type second, at the start as at the
 * landing.
 */
#include "target_practice/hud/award_info.h"

#include <fmt/format.h>

#include "data/data_service.h"
#include "data/records/Levels.pb.h"
#include "data/records/table_rows.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/shooting/crosshair_object.h"
#include "target_practice/battle/settle_host.h"

namespace data = kestrix::data;
using engine::Tween;
using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

namespace {

// The layout size in which a viewport share is turned into a local position.
constexpr engine::Vec2 kReference{1080, 1920};

}  // namespace

void AwardInfo::Describe(engine::Schema<AwardInfo>& schema) {
    schema.Field("awardInfo", &AwardInfo::awardInfo)
        .Field("awardLogo", &AwardInfo::awardLogo)
        .Field("awardBullet", &AwardInfo::awardBullet)
        .Field("awardRanage", &AwardInfo::awardRanage)
        .Field("awardTime", &AwardInfo::awardTime)
        .Field("goBall", &AwardInfo::goBall)
        .Field("mark", &AwardInfo::mark)
        .Field("crosshairCircle", &AwardInfo::crosshairCircle)
        .Field("crosshairPoint", &AwardInfo::crosshairPoint)
        .Field("countDownPos", &AwardInfo::countDownPos);
}

void AwardInfo::CheckCurrAward(const ProChallengeData& challenge) {
    const auto award = Global::awardDic.find(challenge.ID);
    // No bonus for this level, or one already begun: the whole table goes, so entries for other
    // levels are dropped too.
    if (award == Global::awardDic.end() || isEnter) {
        Global::awardDic.clear();
        return;
    }
    crosshairObj = engine::FindComponent<CrosshairObject>();
    const data::Level* row = kestrix::DataService::Instance().levels().Find(challenge.ID);
    // A level without a row counts as a rifle level.
    type = row ? row->fittedweapon() : data::WeaponType::Riflt;
    mark->SetActive(true);
    const int value = award->second;
    if (challenge.ConstraintType == Enum_ConstraintType::Time) {
        OnRewardTime(value, challenge);
    } else if (type == data::WeaponType::Shotgun) {
        OnRewardAttackRange(value, challenge);
    } else if (type == data::WeaponType::Riflt) {
        OnRewardTheBullets(value, challenge);
    }
    isEnter = true;
}

void AwardInfo::OnRewardTime(int value, const ProChallengeData& challenge) {
    awardLogo->SetSprite(awardTime);
    awardLogo->SetNativeSize();
    awardInfo->SetText(fmt::format("+{}{}", value, "s"));
    PlayAni(value, 0.5f, countDownPos->Position(), challenge);
}

void AwardInfo::OnRewardTheBullets(int value, const ProChallengeData& challenge) {
    awardLogo->SetSprite(awardBullet);
    awardInfo->SetText(fmt::format("+{}", value));
    // Without a view or a counter the ball flies to its own place, so it stays put and still
    // arrives.
    const auto target = shootView ? shootView->BulletCount() : nullptr;
    PlayAni(value, 0.7f, target ? target->Position() : goBall->GetTransform()->Position(), challenge);
}

void AwardInfo::OnRewardAttackRange(int value, const ProChallengeData& challenge) {
    // The eye is the main camera of the shooting scene, whatever its rig calls it.
    const auto eye = engine::FindObject("ManEyeCamera");
    eyeCamera = eye ? eye->GetComponentInChildren<engine::Camera>() : engine::Camera::Main();
    awardLogo->SetSprite(awardRanage);
    awardInfo->SetText(fmt::format("+{}{}", value, "%"));
    if (!crosshairObj || !eyeCamera) return;
    // Over the crosshair, as a widget over a point of the scene stands.
    const engine::Vec3 viewport = eyeCamera->WorldToViewportPoint(crosshairObj->GetTransform()->Position());
    const auto parent = goBall->GetTransform()->Parent();
    // The viewport's centre is 0.5, which becomes 0 here: a share of 0.75 across gives 1080 * 0.25
    // = 270.
    const engine::Vec3 local{kReference.x * (viewport.x - 0.5f), kReference.y * (viewport.y - 0.5f), 0};
    // PlayAni moves to a world position, so the local one goes through the parent.
    PlayAni(value, 0.2f, parent ? parent->TransformPoint(local) : local, challenge);
}

// The pop runs from 0.3 to about 0.6 seconds and the flight starts at 1.1, so the landing comes at
// 1.1 plus flyTime: 1.8 seconds for bullets, 1.6 for time and 1.3 for the spread.
void AwardInfo::PlayAni(int value, float flyTime, engine::Vec3 target, const ProChallengeData& challenge) {
    const bool timed = challenge.ConstraintType == Enum_ConstraintType::Time;
    Tween::Delay(this, 0.3f, [this] {
        Tween::Scale(goBall, engine::kOne, 0.2f).OnComplete([this] {
            Tween::Scale(goBall, engine::kOne, 0.1f);
            SoundManager::Instance().Play(SoundEnum::SE_BINGOBOARD);
        });
    });
    Tween::Delay(this, 1.1f, [this, value, flyTime, target, timed] {
        Tween::Move(goBall, target, flyTime).OnComplete([this, value, timed] { Arrive(value, timed); });
        // The shrinking lasts a second whatever flyTime is, so with a shorter flight Arrive hides
        // the mark before it is done.
        const float endScale = type == data::WeaponType::Riflt ? 0 : 0.5f;
        Tween::Scale(goBall, engine::kOne * endScale, 1);
    });
}

// Tests time before the weapon, like CheckCurrAward, so a timed shotgun level gets seconds and
// keeps its crosshair.
void AwardInfo::Arrive(int value, bool timed) {
    mark->SetActive(false);
    if (timed) {
        if (shootView) shootView->OnRewardTime(value);
    } else if (type == data::WeaponType::Riflt) {
        if (shootView) shootView->OnRewardBulltes(value);
    } else if (type == data::WeaponType::Shotgun) {
        Tween::Alpha(awardInfo, 0, 0.5f);
        Tween::Alpha(awardLogo, 0, 0.5f);
        ReplaceCrossHair();
    } else {
        engine::Log::Error("current type weapon has not set reward>>>>>>>>>>>>>");
    }
    SoundManager::Instance().Play(SoundEnum::SE_RESULT_TROPHY);
    Global::awardDic.clear();
}

void AwardInfo::ReplaceCrossHair() {
    if (!crosshairObj) return;
    for (const auto& part : crosshairObj->list) {
        if (!part) continue;
        // Told by name, with case: a part with Ring in its name takes the circle, the rest take
        // the point.
        const bool ring = part->GetObject()->Name().find("Ring") != std::string::npos;
        part->SetSprite(ring ? crosshairCircle : crosshairPoint);
    }
}

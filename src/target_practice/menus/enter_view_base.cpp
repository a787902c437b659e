/*
 * Carries the parts common to the two dialogs before a level. `Open` leads to the derived
 * `showEnterView`, which uses the heading, weapon and light helpers here; `Start` wires the three
 * buttons, two of them to the derived class's overrides. Play goes through `OnClickEnter` to the
 * stamina check and then to the stored `loadScene`. A video request holds play back until it is
 * answered.
 */
#include "target_practice/menus/enter_view_base.h"

#include "data/data_service.h"
#include "data/profile/physical_contrl.h"
#include "data/profile/player.h"
#include "data/records/Levels.pb.h"
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/facade/events.h"
#include "framework/sound/sound_manager.h"
#include "services/gms_ext.h"
#include "target_practice/menus/enter_view.h"
#include "target_practice/menus/enter_view_panel.h"
#include "ui/menus/challenge_manager.h"
#include "ui/menus/menu_spawn.h"
#include "ui/widgets/purchase_tip.h"

namespace data = kestrix::data;

namespace {

constexpr std::string_view kDisappearClip = "EnterLeveLdisappearAni";
constexpr float kLightTurnSeconds = 5;

}  // namespace

// Works on the derived type `T`, so each dialog's schema receives the shared members as its own.
// The body is in a source file, so each dialog needs an explicit instantiation below; without one,
// a new dialog would fail to link.
template <class T>
void EnterViewBase::DescribeShared(engine::Schema<T>& schema) {
    schema.Field("StageNum", &T::StageNum)
        .Field("btnClose", &T::btnClose)
        .Field("btnPlay", &T::btnPlay)
        .Field("loading", &T::loading)
        .Field("play", &T::play)
        .Field("lightCircul", &T::lightCircul)
        .Field("mainAni", &T::mainAni)
        .Field("ani", &T::ani)
        .Field("btnAD", &T::btnAD)
        .Field("weaponType", &T::weaponType)
        .Field("sprayer", &T::sprayer)
        .Field("commonWeapon", &T::commonWeapon)
        .Field("horizontalStripe", &T::horizontalStripe)
        .Field("horizontalStripeRed", &T::horizontalStripeRed)
        .Field("timeLimit", &T::timeLimit)
        .Method("OnPlayBoxOpenAni", &T::OnPlayBoxOpenAni);
}

template void EnterViewBase::DescribeShared(engine::Schema<EnterViewPanel>& schema);
template void EnterViewBase::DescribeShared(engine::Schema<EnterView>& schema);

void EnterViewBase::Start() {
    // `CloseSelf` and `OnClickAd` are virtual, so these base pointers still call the derived
    // dialog's version.
    btnClose->onClick.Add(this, &EnterViewBase::CloseSelf);
    btnAD->onClick.Add(this, &EnterViewBase::OnClickAd);
    btnPlay->onClick.Add(this, &EnterViewBase::OnClickEnter);
}

void EnterViewBase::ShowHeading(const ProChallengeData& level) {
    if (level.ConstraintType == Enum_ConstraintType::Time && horizontalStripe) {
        horizontalStripe->SetSprite(horizontalStripeRed);
    }
    if (timeLimit) timeLimit->SetActive(level.ConstraintType == Enum_ConstraintType::Time);
    StageNum->SetText(std::to_string(ChallengeManager::instance().GetRealID(level.ID)));
    Player::instance().SetShotgunRangeRatio(1);
}

// Gives 0 until `challenge` is set, so a derived dialog must store the level before it asks.
int EnterViewBase::Place() const {
    return challenge ? ChallengeManager::instance().GetRealID(challenge->ID) : 0;
}

void EnterViewBase::SetWeaponType(const ProChallengeData& level) {
    const data::Level* row = kestrix::DataService::Instance().levels().Find(level.ID);
    // Without a row the template's picture stays and its size is not touched.
    if (!row) return;
    if (row->fittedweapon() == data::WeaponType::Riflt) weaponType->SetSprite(commonWeapon);
    if (row->fittedweapon() == data::WeaponType::Shotgun) weaponType->SetSprite(sprayer);
    weaponType->SetNativeSize();
}

void EnterViewBase::TurnLight() {
    if (lightCircul) engine::Tween::RotateZ(lightCircul, -360, kLightTurnSeconds).Loop();
}

void EnterViewBase::RequestVideo(float adWaitSeconds, std::function<void()> rewarded) {
    // Play goes off before the waiting test, so a second press during a request leaves it off and
    // changes nothing else.
    btnPlay->SetInteractable(false);
    if (adRequest.Waiting()) return;
    if (const auto spinner = loading ? loading->GetTransform() : nullptr) {
        // 36000 degrees in 100 seconds is one full turn a second.
        engine::Tween::RotateZ(spinner, -36000, 100);
    }
    // Serves two cases: the request calls it when no video comes, and it is called directly below
    // when the request cannot start. Either way play must come back on, or the dialog could not be
    // used to enter.
    const auto noAd = [this] {
        TipOfNoEnoughCoin();
        btnPlay->SetInteractable(true);
    };
    const bool started = adRequest.Start(this, {.button = btnPlay,
                                                .loadingMark = loading,
                                                .playMark = play,
                                                .label = "ENTER",
                                                .timeoutSeconds = 5,
                                                .adWaitSeconds = adWaitSeconds,
                                                .rewarded = std::move(rewarded),
                                                .noAd = noAd});
    if (!started) noAd();
}

void EnterViewBase::TipOfNoEnoughCoin() {
    if (const auto tip = MakePurchaseTip(NoEnoughCoin, GetTransform())) tip->TipsOfNoAd();
}

void EnterViewBase::OnClickEnter() {
    OnEnterLevel();
    Messenger::Broadcast(Events::kUiOpen, UIEnum::Battle);
    if (challenge) kestrix::GMSExt::LogLevelStart(challenge->ID);
}

void EnterViewBase::OnEnterLevel() {
    // Stamina is checked here but not spent. At 0 the energy panel replaces this dialog; otherwise
    // the level starts only if both a starter and a level were given.
    if (PhysicalContrl::physicalVaule > 0) {
        if (loadScene && challenge) loadScene(*challenge);
        return;
    }
    SpawnScreen("UnPack/PhysicalVauleCountDownNew");
    engine::Destroy(GetObject());
}

void EnterViewBase::Disappear() {
    mainAni->Play(kDisappearClip);
    // The object is destroyed after the clip's own length, so a longer or shorter clip needs no
    // change here.
    engine::Tween::Delay(this, mainAni->Length(kDisappearClip), [this] { engine::Destroy(GetObject()); });
}

void EnterViewBase::OnPlayBoxOpenAni() {
    constexpr std::string_view kClip = "Level_Box_bullet";
    ani->Play(kClip);
    // The sound falls at the middle of the clip: 0.6 seconds in for one of 1.2 seconds.
    engine::Tween::Delay(this, ani->Length(kClip) / 2,
                         [] { QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::SE_BINGOBOARD); });
}

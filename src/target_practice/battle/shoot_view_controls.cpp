/*
 * Connects the shooter's state to the controls around it: the weapon-change button, the cancel
 * button and the scope's side view. Start subscribes the handlers and OnDestroy removes them,
 * while the two side-view handlers are subscribed earlier, in RegisterUI. SetWeaponSysEnable
 * decides whether the weapon button appears and stores currType, by which the rifle and shotgun
 * handlers then decide whether they apply. Rewards are passed on to the clip or the mediator.
 */
#include <algorithm>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/Levels.pb.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/object_pool.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/shooter.h"
#include "target_practice/battle/reward_random_info.h"
#include "target_practice/battle/shoot_view.h"

using kestrix::DataService;
namespace data = kestrix::data;

namespace {

/// How far beside the scope its side view looks.
constexpr engine::Vec3 kSideViewOffset{-0.2f, 0, 0};
// Reward ids from 1 to this one are looked up as weapons; others are not.
constexpr int kLastWeaponReward = 99;
/// Two weapons of the level's type make the change worth offering.
constexpr int kWeaponsToChange = 2;
constexpr float kCancelHitAlpha = 0.05f;

}  // namespace

// Uses shooter and proChallengData untested, so StartLoad must have run before it.
void ShootView::Start() {
    btnCancel = cancleAndroid;
    shooter->OnStatusChanged.Add(this, &ShootView::ShopDisableRiflt);
    shooter->OnStatusChanged.Add(this, &ShootView::CancelBtnContrl);
    shooter->OnShotgunIdle.Add(this, &ShootView::OnShotGunIdle);
    shooter->OnShotgunAim.Add(this, &ShootView::OnShotGunAim);
    if (btnHand) btnHand->onClick.Add(this, &ShootView::OnHandClick);
    SetWeaponSysEnable();
    // Puts the full time on screen before the countdown: a 60 s limit shows 60 with a share of 1.
    if (IsTimed()) SetCountDown(0);
    UIManager::HandleTempCurrency();
}

void ShootView::OnDestroy() {
    if (shooter) {
        shooter->OnStatusChanged.Remove(this);
        shooter->OnShotgunIdle.Remove(this);
        shooter->OnShotgunAim.Remove(this);
        shooter->OnAssistant.Remove(this);
        shooter->OnAssistantPos.Remove(this);
    }
    // The pool and the muzzle-effect tables are shared and outlive this view; without clearing,
    // their entries would stay after it.
    ObjectPool::GetInstance().OnClear();
    StaticObjectManager::muzzleEffectDic.clear();
    StaticObjectManager::muzzleBulletEffectDic.clear();
}

// Hides the button, then shows it for either of two reasons: the level's reward is a weapon of the
// fitted type, or the player owns two common weapons of that type. One owned weapon and no such
// reward leaves it hidden.
void ShootView::SetWeaponSysEnable() {
    btn_weapon->GetObject()->SetActive(false);
    const data::WeaponType type = DataService::Instance().levels().At(proChallengData->ID).fittedweapon();
    if (type == data::Shotgun) Player::instance().SetShotgunRangeRatio(1);
    // Set ahead of the early return below, since the status handlers depend on it in both cases.
    currType = type;

    const auto& weapons = DataService::Instance().weapons();
    const int reward = RewardRandomInfo::GetRewardItemID(proChallengData->ID);
    if (reward >= 1 && reward <= kLastWeaponReward && weapons.Contains(reward) &&
        weapons.At(reward).weapontype() == type) {
        btn_weapon->GetObject()->SetActive(true);
        return;
    }

    int owned = 0;
    for (const auto& [id, weapon] : weapons) {
        if (!weapon->iscommon() || weapon->weapontype() != type) continue;
        if (Player::instance().weapons(id) == data::Own && ++owned >= kWeaponsToChange) {
            btn_weapon->GetObject()->SetActive(true);
            return;
        }
    }
}

void ShootView::SetWeaponButtonClickable(bool clickable) {
    if (const auto button = btn_weapon->GetComponent<engine::Button>()) button->SetInteractable(clickable);
}

// Applies to rifle levels with MaxRound 0. Idle makes the button clickable and other states block
// it, except Disable, which leaves it as it was.
void ShootView::ShopDisableRiflt(Shoot_Status state) {
    if (MaxRound() != 0 || currType != data::Riflt || state == Shoot_Status::Disable) return;
    SetWeaponButtonClickable(state == Shoot_Status::Idle);
}

// Shotguns follow their own idle and aim events, because ShopDisableRiflt turns away every type
// but the rifle.
void ShootView::OnShotGunIdle() {
    if (currType == data::Shotgun) SetWeaponButtonClickable(true);
}

void ShootView::OnShotGunAim() {
    if (currType == data::Shotgun) SetWeaponButtonClickable(false);
}

// States not named here leave the cancel button unchanged.
void ShootView::CancelBtnContrl(Shoot_Status state) {
    if (state == Shoot_Status::Idle || state == Shoot_Status::Drawing || state == Shoot_Status::Loosing) {
        AimCancel(false);
        if (cancelTips) cancelTips->SetActive(false);
    } else if (state == Shoot_Status::Aiming) {
        AimCancel(true);
    }
}

void ShootView::AimCancel(bool eable) {
    if (!btnCancel) return;
    // An empty _goCancel means that the click handler is not yet added. Filling it keeps repeated
    // calls from adding a second one; without a shooter, the step waits for a later call.
    if (!_goCancel && shooter) {
        _goCancel = btnCancel->GetObject();
        btnCancel->onClick.Add(this, [this] { shooter->UICancelAiming(); });
    }
    btnCancelImage = btnCancel->GetComponent<engine::Image>();
    // A touch on the clear corners of the button is an aim, not a cancel.
    if (btnCancelImage) btnCancelImage->SetAlphaHitTestMinimumThreshold(kCancelHitAlpha);
    if (btnCancel->GetObject()->ActiveSelf() != eable) btnCancel->GetObject()->SetActive(eable);
}

// An alpha of 0 or less hides picture and frame; one above 1 is cut, so 1.4 draws as 1.
void ShootView::showAssistantView(float alpha) {
    const bool shown = alpha > 0;
    const engine::Color color{1, 1, 1, shown ? std::clamp(alpha, 0.0f, 1.0f) : 0};
    if (subEyeImg) {
        subEyeImg->GetObject()->SetActive(shown);
        subEyeImg->SetColor(color);
    }
    // The picture is the scope camera's: it looks along the aim, narrowly, from the eye. It draws only while shown.
    const engine::Ref<engine::Camera> scopeCam = shooter ? shooter->scopeCam : engine::Ref<engine::Camera>{};
    if (scopeCam && subEyeImg) {
        if (shown) subEyeImg->SetTexture(scopeCam->Target());
        if (scopeCam->Enabled() != shown) scopeCam->SetEnabled(shown);
    }
    if (subEyeBoader) {
        subEyeBoader->GetObject()->SetActive(shown);
        subEyeBoader->SetColor(color);
    }
}

// Converts a viewport point, whose centre is 0.5, into a position measured from the canvas centre.
// On a 1920-wide canvas, viewport x 0.6 gives 192; a 300-wide frame then lands at 42 for the right
// hand and at 342 for the left.
void ShootView::setAssistantViewPos(engine::Ref<engine::Transform> TranScrope) {
    const auto camera = engine::Camera::Main();
    const auto canvas = GetComponent<engine::Canvas>();
    if (!rectTrans || !TranScrope || !camera || !canvas) return;

    const bool rightHand = PlayerProxy::Instance().param().hand == Hand::RightHand;
    // Rotating the offset keeps it sideways to the scope however the scope is turned.
    engine::Vec3 offset = TranScrope->Rotation() * kSideViewOffset;
    if (rightHand) offset = -offset;
    const engine::Vec3 viewport = camera->WorldToViewportPoint(TranScrope->Position() + offset);

    // The frame stands beside the scope, on the side away from the hand.
    const engine::Vec2 screen = canvas->ReferenceResolution();
    const float halfWidth = static_cast<float>(static_cast<int>(rectTrans->Size().x)) * 0.5f;
    const float x = screen.x * (viewport.x - 0.5f) + (rightHand ? -halfWidth : halfWidth);
    rectTrans->SetLocalPosition({x, screen.y * (viewport.y - 0.5f), 0});
}

void ShootView::OnHandClick() {
    if (subEyeBoader) subEyeBoader->GetTransform()->SetLocalScale(engine::kOne);
    // _originalPos means something only once originalPosKept is set; otherwise the picture stays
    // where it is.
    if (subEyeImg && originalPosKept) subEyeImg->GetTransform()->SetLocalPosition(_originalPos);
    if (shooter) shooter->switchHand(Hand::RightHand);
}

void ShootView::OnRewardBulltes(int count) {
    RewardShots(count);
}

// Goes to the mediator; elapsedTime is not changed here.
void ShootView::OnRewardTime(int time) {
    mMediator->OnReceiveTime(time);
}

bool ShootView::StartsWithAWonWeapon(int level) const {
    return RewardRandomInfo::CheckReward(level) == LotteryResults::RewardWeapon;
}

/*
 * Runs the screen on which the player leafs through the guns and buys, equips or takes one into a
 * stage. OnClickToChange stops a crate that is opening and puts the old model away; ShowPage then
 * shows an owned gun at once and sends any other through OpenBox. OnSwitchWepaon sets the name,
 * the crate and the action button from the gun's standing. The handlers share preIndex, the page
 * on display, and the two tweens of the opening crate, which have to be cancelled before another
 * page takes over.
 */
#include "combat/shop/chenge_wepoan_panel.h"

#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/facade/events.h"
#include "framework/scene_tools/object_utils.h"
#include "ui/widgets/scroll_view_3d_util.h"
#include "ui/widgets/shop_sound.h"
#include "ui/widgets/touch_help.h"

using engine::Ref;
using engine::Transform;
using engine::Tween;
using engine::Vec3;

namespace {

constexpr std::string_view kBoxClip = "ChangeWepoanPanelBoxOpenAni";
constexpr std::string_view kEnterClip = "WeaponEnterAni";
constexpr float kPopSeconds = 0.05f;

}  // namespace

void ChengeWepoanPanel::Describe(engine::Schema<ChengeWepoanPanel>& schema) {
    schema.Inherit<WeaponLadderPanel>()
        .Field("boxOpen", &ChengeWepoanPanel::boxOpen)
        .Field("boxClose", &ChengeWepoanPanel::boxClose)
        .Field("goPoint", &ChengeWepoanPanel::goPoint)
        .Field("mBoxAnimation", &ChengeWepoanPanel::mBoxAnimation)
        .Field("enterAnimation", &ChengeWepoanPanel::enterAnimation)
        .Field("mWeaponTrans", &ChengeWepoanPanel::mWeaponTrans)
        .Field("fxPoint", &ChengeWepoanPanel::fxPoint);
}

void ChengeWepoanPanel::Start() {
    Open();
    HandleGuide();
    SaveGuideSeen();
}

void ChengeWepoanPanel::OnDestroy() {
    // The effect is spawned without naming a parent, so the panel takes it down itself, together
    // with the carousel.
    if (scrollView3D) engine::Destroy(scrollView3D->GetObject());
    engine::Destroy(goFx);
}

Vec3 ChengeWepoanPanel::CarouselPosition(Vec3) const {
    // The marker is projected onto the screen and back into the world, so that the carousel lines
    // up with it as the camera sees it. The authored position is not used.
    const engine::Vec2 onScreen = mCamera->WorldToScreenPoint(mWeaponTrans->Position()).XY();
    return mCamera->ScreenToWorldPoint(engine::WithZ(onScreen)) + engine::kForward;
}

std::string ChengeWepoanPanel::ModelPath(const Weapon& weapon) const {
    return "WeaponNew/" + weapon.name();
}

void ChengeWepoanPanel::PrepareModel(Ref<Transform> model, int index) {
    model->GetObject()->SetActive(false);
    // A gun that is not owned starts at size zero, ready to grow out of its crate.
    if (Standing(index) != GunStanding::Owned) model->SetLocalScale({});
}

void ChengeWepoanPanel::OnCarouselBuilt(int firstIndex) {
    scrollView3D->OnClickToChange.Add(this, &ChengeWepoanPanel::OnClickToChange);
    // The first OnClickToChange puts away the page at preIndex, so it has to name the first page
    // before any click.
    preIndex = firstIndex;
}

Ref<engine::Object> ChengeWepoanPanel::GetCurWeapon() const {
    // Empty both when no gun is selected and when the selected one has no model in the carousel.
    const Ref<Transform> model = curWeapon ? Model(orderId(curWeapon->id())) : nullptr;
    return model ? model->GetObject() : nullptr;
}

void ChengeWepoanPanel::OnClickToChange() {
    // Both tweens have to stop before the model is put away. Otherwise the delayed step would
    // switch it on again, or the growth would go on changing its scale, while the next page is on
    // display.
    boxDelay.Cancel();
    scaleTween.Cancel();
    goPoint->SetActive(false);
    if (const Ref<Transform> model = Model(preIndex)) PrepareModel(model, preIndex);
}

void ChengeWepoanPanel::ShowPage(int index) {
    // After a swipe, the crate of the page that was left may still be opening.
    boxDelay.Cancel();
    if (const Ref<Transform> model = Model(index)) {
        // Each visit to a page starts with the gun unturned.
        model->SetLocalEuler({});
        model->GetComponent<TouchHelp>()->canRotate = true;
        if (Standing(index) == GunStanding::Owned) {
            // A gun that was bought and left before its crate had opened has not grown yet.
            model->SetLocalScale(engine::kOne);
            model->GetObject()->SetActive(true);
            enterAnimation->Play(kEnterClip);
        } else {
            OpenBox(model);
        }
    }
    // Kept up to date even if the page has no model, so that the next OnClickToChange does not
    // reach back to an older page.
    preIndex = index;
    ChangeGuide();
}

void ChengeWepoanPanel::OpenBox(Ref<Transform> model) {
    // The animated crate takes the place of the two still ones. Switching its object on starts the
    // clip, so there is no call to Play.
    boxOpen->SetActive(false);
    boxClose->SetActive(false);
    mBoxAnimation->GetObject()->SetActive(true);
    model->SetLocalScale({});

    // The wait is the length of the clip itself, so the gun appears as the crate finishes opening,
    // even if the clip is made longer or shorter.
    boxDelay = Tween::Delay(this, mBoxAnimation->Length(kBoxClip), [this, model] {
        model->GetObject()->SetActive(true);
        PlayBoxEffect();
        const auto grow = [model](float scale) { model->SetLocalScale(engine::kOne * scale); };
        // The entry clip waits until the gun has its full size.
        scaleTween =
            Tween::Value(this, 0, 1, kPopSeconds, grow).OnComplete([this] { enterAnimation->Play(kEnterClip); });
    });
}

void ChengeWepoanPanel::PlayBoxEffect() {
    PlayIfSoundOn(SoundEnum::SE_RESULT_TROPHY);
    // Spawned for the first crate and played again for later ones. Only its height comes from
    // fxPoint; x and z stay as the prefab has them.
    if (!goFx) {
        goFx = nudra::Utils::Spawn("Prefabs/Effect/OpenBoxUI");
        const Vec3 authored = goFx->GetTransform()->Position();
        goFx->GetTransform()->SetPosition({authored.x, fxPoint->Position().y, authored.z});
    }
    goFx->GetComponent<engine::ParticleSystem>()->Play();
}

void ChengeWepoanPanel::OnSwitchWepaon() {
    if (!curWeapon) return;
    const GunStanding standing = Standing(orderId(curWeapon->id()));
    // A locked gun does not count as equipped, even if the player's record has it in use.
    const bool equipped = standing != GunStanding::Locked && Player::instance().IsWeaponInUse(curWeapon->id());

    weaponName->SetText(curWeapon->name());
    topRight->SetActive(equipped);
    boxOpen->SetActive(equipped || standing == GunStanding::Owned);
    boxClose->SetActive(false);
    // OpenBox starts the clip by switching this object on, so it has to be off before the next
    // crate opens.
    mBoxAnimation->GetObject()->SetActive(false);

    if (standing == GunStanding::Locked) {
        ShowAction(btnLock);
    } else if (equipped) {
        // This comes before the question of sale: a gun that is in use but still for sale offers
        // the stage, not the purchase.
        goProperty->SetActive(true);
        ShowAction(btnEnter->GetObject());
    } else {
        ShowAction((standing == GunStanding::ForSale ? btnPurchase : btnEquip)->GetObject());
    }
    RefreshAttriState();
}

void ChengeWepoanPanel::OnPurchase() {
    // A gun is equipped as soon as it is paid for. If PayForWeapon gives false, the player keeps
    // the gun in use.
    if (curWeapon && PayForWeapon("Buy weapon cost gold")) OnEquip();
}

void ChengeWepoanPanel::OnPurchaseSuccess(const Weapon&) {
    nudra::Utils::Spawn(UIManager::DungeonTemplate("OnPurchaseSuccess"));
    SetWeaonShowOrHide(false);
}

void ChengeWepoanPanel::OnEquip() {
    if (!curWeapon) return;
    ShowAction(btnEnter->GetObject());
    PlayIfSoundOn(SoundEnum::SE_CHANGEWEAPON);
    EquipCurWeapon();
}

void ChengeWepoanPanel::OnEnter() {
    WeaponLadderPanel::OnEnter();
    PlayIfSoundOn(SoundEnum::UI_BUTTON);
}

void ChengeWepoanPanel::OnBack() {
    PlayIfSoundOn(SoundEnum::UI_BUTTON);
    Messenger::Broadcast(Events::kEnterMainMap);
    engine::Destroy(GetObject());
}

void ChengeWepoanPanel::OnDailyGold() {
    PlayIfSoundOn(SoundEnum::UI_BUTTON);
    WeaponLadderPanel::OnDailyGold();
}

std::optional<WeaponLadderPanel::GuideTarget> ChengeWepoanPanel::FindGuideTarget() const {
    const Player& player = Player::instance();
    // Needs a gun on display, since curWeapon is read without a test.
    const int index = orderId(curWeapon->id());
    if (player.IsUpgradeWeapon(curWeapon->id())) {
        // While the gun being upgraded is not owned yet, the finger has nothing to point at.
        return Standing(index) == GunStanding::Owned ? std::optional(UpgradeTarget()) : std::nullopt;
    }
    // Places on the ladder count from 1, so the gun after `index` has place index + 2. At index 2
    // with a highest order of 4, 2 + 2 == 4 and the finger points to the next gun; with a highest
    // order of 6 it points to the way into the stage.
    const bool nextIsBeingUpgraded = index + 2 == player.GetMaxOrderId();
    return nextIsBeingUpgraded ? NextGunTarget(index) : EnterTarget();
}

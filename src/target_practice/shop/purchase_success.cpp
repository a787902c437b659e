/*
 * Runs the weapon panel from the moment its opener fills it until it destroys itself. OnShow picks
 * the layout by unlock type, then fills in picture, grade, name and figures; ShowUnlockAnim plays
 * the timed reveal and hands over to PlaySettleFx for the two particle fountains. Paying inside
 * the panel starts the same reveal. The weapon pointer kept by OnShow serves the later button
 * handlers, and the two stored tweens are what OnClose cancels. The button handlers end by
 * destroying the object, so cleanup and the opener's callback sit in OnDestroy.
 */
#include "target_practice/shop/purchase_success.h"

#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "target_practice/shop/backpack_item_ui.h"
#include "target_practice/shop/backpack_panel_mgr.h"
#include "target_practice/shop/practice_profile.h"
#include "target_practice/shop/weapon_shop_panel.h"
#include "target_practice/shop/weapon_show_contrl.h"
#include "ui/widgets/purchase_tip.h"
#include "ui/widgets/sequential_frame_animation.h"
#include "ui/widgets/shop_sound.h"

using kestrix::data::Weapon;

namespace {

constexpr float kSecondFountainDelay = 1;
constexpr float kBoxSound = 0.15f, kFeeSound = 0.55f, kFrames = 1.75f, kTurnSound = 2.3f;

void PlaySound(SoundEnum sound) {
    QV::Sound::SoundManager::Instance().Play(sound);
}

}  // namespace

// The members an opener sets in code, such as shopPanel and isWinPanel, are left out of the
// schema.
void PurchaseSuccess::Describe(engine::Schema<PurchaseSuccess>& schema) {
    schema.Field("currWeapon", &PurchaseSuccess::currWeapon)
        .Field("mainAni", &PurchaseSuccess::mainAni)
        .Field("ani", &PurchaseSuccess::ani)
        .Field("purchase", &PurchaseSuccess::purchase)
        .Field("prepareSpeedRatioText", &PurchaseSuccess::prepareSpeedRatioText)
        .Field("bulletSpeedRatioText", &PurchaseSuccess::bulletSpeedRatioText)
        .Field("magnificationRatioText", &PurchaseSuccess::magnificationRatioText)
        .Field("chamberCapacityText", &PurchaseSuccess::chamberCapacityText)
        .Field("attackRangeText", &PurchaseSuccess::attackRangeText)
        .Field("mLevel", &PurchaseSuccess::mLevel)
        .Field("btnClose", &PurchaseSuccess::btnClose)
        .Field("weaponName", &PurchaseSuccess::weaponName)
        .Field("goPropertyRiflt", &PurchaseSuccess::goPropertyRiflt)
        .Field("goPropertyShotGun", &PurchaseSuccess::goPropertyShotGun)
        .Field("goFx", &PurchaseSuccess::goFx)
        .Field("BtnPurchase", &PurchaseSuccess::BtnPurchase)
        .Field("TxtPurchase", &PurchaseSuccess::TxtPurchase)
        .Field("RewardRoot", &PurchaseSuccess::RewardRoot)
        .Field("RewardBg", &PurchaseSuccess::RewardBg)
        .Field("RewardLevel", &PurchaseSuccess::RewardLevel)
        .Field("RewardIcon", &PurchaseSuccess::RewardIcon)
        .Field("RewardTxt", &PurchaseSuccess::RewardTxt)
        .Field("RewardCir", &PurchaseSuccess::RewardCir)
        .Field("RewardAnim", &PurchaseSuccess::RewardAnim)
        .Field("OpenAnim", &PurchaseSuccess::OpenAnim)
        .Field("FrameImage", &PurchaseSuccess::FrameImage);
}

void PurchaseSuccess::Start() {
    if (const auto canvas = GetComponentInChildren<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::Main());
    // The flag is read here once, to choose what a touch of the equip button does, so an opener
    // must set it before Start runs; a later change has no effect on the button.
    if (isWinPanel) {
        purchase->onClick.Add(this, &PurchaseSuccess::OnGetWeapon);
    } else {
        purchase->onClick.Add(this, &PurchaseSuccess::OnPurchase);
    }
    btnClose->onClick.Add(this, &PurchaseSuccess::OnClose);
}

void PurchaseSuccess::OnShow(const Weapon& weapon, WeaponUnlockType type, bool isLevel10) {
    // Only the address is kept, so the record must outlive the panel: OnGetWeapon and
    // OnPurchaseClick read it at a later touch.
    mWeapon = &weapon;
    switch (type) {
        case WeaponUnlockType::Shop: ShowUnlockAnim(); break;
        case WeaponUnlockType::RewardBox:
            RewardRoot->SetActive(false);
            BtnPurchase->GetObject()->SetActive(true);
            // Complete fragments only make a weapon buyable: it can be equipped once it is paid for.
            purchase->GetObject()->SetActive(Player::instance().IsWeaponOwn(weapon.id()));
            // The close button hidden here comes back when the reveal ends, so the panel can be
            // closed once the weapon is paid for.
            if (isLevel10) btnClose->GetObject()->SetActive(false);
            BtnPurchase->onClick.Add(this, &PurchaseSuccess::OnPurchaseClick);
            TxtPurchase->SetText(Global::CurrencyScaleConversion(weapon.price()));
            break;
        case WeaponUnlockType::Normal:
            RewardRoot->SetActive(false);
            PlaySettleFx();
            break;
    }
    LoadWeaponShowImg(weapon.id());
    // When mLevel has no sprite, LoadLevelImg is skipped as a whole, which leaves RewardLevel and
    // the children of RewardBg as they were too.
    if (mLevel->GetSprite()) LoadLevelImg(weapon);
    weaponName->SetText(weapon.name());
    // The full count stands on both sides: a weapon of 30 fragments reads "30 / 30".
    RewardTxt->SetText(fmt::format("{} / {}", weapon.maxfragmentcount(), weapon.maxfragmentcount()));
    ShowProperties(weapon);

    mainAni->Play();
    PlaySound(SoundEnum::SE_CLASSIC_RESULT_WIN);
    ani->Play();
}

void PurchaseSuccess::LoadWeaponShowImg(int weaponId) {
    const auto picture = engine::Resources::Load<engine::Sprite>(WeaponFigures::DiagramPath(weaponId));
    for (const auto& image : {currWeapon, RewardIcon}) {
        image->SetSprite(picture);
        image->SetNativeSize();
    }
}

void PurchaseSuccess::LoadLevelImg(const Weapon& weapon) {
    const auto badge = engine::Resources::Load<engine::Sprite>(WeaponFigures::GradeSpritePath(weapon.grade()));
    for (const auto& image : {mLevel, RewardLevel}) {
        image->SetSprite(badge);
        image->SetNativeSize();
    }
    // Behind the picture: a first, b second for C and B, and the third for the S grades.
    const int shown = weapon.grade() == kestrix::data::A ? 0 : weapon.grade() <= kestrix::data::B ? 1 : 2;
    const auto bg = RewardBg->GetTransform();
    // Grade A gives shown = 0, so child 0 is switched on and children 1 and 2 off. The two bounds
    // allow a background with fewer than three children and leave a fourth or later one untouched.
    for (int child = 0; child < bg->ChildCount() && child < 3; ++child)
        bg->Child(child)->GetObject()->SetActive(child == shown);
}

void PurchaseSuccess::ShowProperties(const Weapon& weapon) {
    using namespace WeaponFigures;
    const bool rifle = weapon.weapontype() == kestrix::data::Riflt;
    const bool shotgun = weapon.weapontype() == kestrix::data::Shotgun;
    // Another type leaves before the groups are switched, so both keep their present state and no
    // figure is written.
    if (!rifle && !shotgun) {
        engine::Log::Error("can not found this type of weapon");
        return;
    }
    goPropertyRiflt->SetActive(rifle);
    goPropertyShotGun->SetActive(shotgun);
    if (rifle) {
        prepareSpeedRatioText->SetText(SecondsText(weapon.displaypreparespeed()));
        bulletSpeedRatioText->SetText(SpeedText(weapon.displaybulletspeed()));
        magnificationRatioText->SetText(PercentText(weapon.displayscopefov()));
    } else {
        // A shotgun reuses the rifle's record fields: displaybulletspeed holds its chamber
        // capacity, shown as a plain number, and displayscopefov its attack range, shown through
        // PercentText.
        chamberCapacityText->SetText(std::to_string(weapon.displaybulletspeed()));
        attackRangeText->SetText(PercentText(weapon.displayscopefov()));
    }
}

void PurchaseSuccess::ShowUnlockAnim() {
    RewardRoot->SetActive(true);
    RewardAnim->Play("GainWeaponClipAni");
    const float length = RewardAnim->Length("GainWeaponClipAni");
    PlaySound(SoundEnum::SE_CLASSIC_RESULT_WIN);

    // Each sound belongs to the animation, which closing the panel ends: without its frames it stays silent.
    const engine::Ref<SequentialFrameAnimation> frames = FrameImage;
    // The lambda copies the Ref instead of capturing this, because the sound delays are not stored
    // and OnClose does not cancel them.
    const auto whileShown = [frames](SoundEnum sound) {
        return [frames, sound] {
            if (frames) PlaySound(sound);
        };
    };
    engine::Tween::Delay(kBoxSound, whileShown(SoundEnum::SE_OPEN_BOX));
    engine::Tween::Delay(kFeeSound, whileShown(SoundEnum::UI_TIMERACE_ENTRYFEE));
    DelayLtd = engine::Tween::Delay(kFrames, [frames] {
        if (!frames) return;
        PlaySound(SoundEnum::enemy_slide_07s_05);
        frames->GetObject()->SetActive(true);
        frames->Play();
    });
    engine::Tween::Delay(kTurnSound, whileShown(SoundEnum::UI_TURN_OUT));

    // The wait is the clip's own length, so the switch from the reveal to the panel proper follows
    // the clip when its length changes.
    TweenLtd = engine::Tween::Delay(this, length, [this] {
        if (!RewardRoot) return;
        RewardRoot->SetActive(false);
        btnClose->GetObject()->SetActive(true);
        OpenAnim->Play("GainWeaponAni");
        PlaySound(SoundEnum::UI_LEVELUP);
        PlaySettleFx();
    });
}

void PurchaseSuccess::PlaySettleFx() {
    if (!goFx) return;
    go_fx_left = engine::Instantiate(goFx, GetTransform());
    go_fx_right = engine::Instantiate(goFx, GetTransform());
    const engine::Vec3 place = go_fx_left->GetTransform()->LocalPosition();
    const engine::Vec3 turn = go_fx_left->GetTransform()->LocalEuler();
    // Mirrors the left fountain across the panel's local x axis: a left one at (-3, 1, 0) turned
    // 30 about y puts the right one at (3, 1, 0) turned -30.
    go_fx_right->GetTransform()->SetLocalPosition({-place.x, place.y, place.z});
    go_fx_right->GetTransform()->SetLocalEuler({turn.x, -turn.y, turn.z});

    if (const auto left = go_fx_left->GetComponentInChildren<engine::ParticleSystem>()) left->Play();
    CallLater(kSecondFountainDelay, [this] {
        if (!go_fx_right) return;
        if (const auto right = go_fx_right->GetComponentInChildren<engine::ParticleSystem>()) right->Play();
    });
}

void PurchaseSuccess::OnPurchase() {
    // The shop comes first when both openers are set, and with neither the panel just closes. The
    // opener's own method does the equipping, so it is called before the object is destroyed.
    if (shopPanel) {
        shopPanel->OnClikEquipOrPurchaseTest();
    } else if (backpackPanelMgr && backpackPanelMgr->curItemUI) {
        backpackPanelMgr->curItemUI->OnPurchaseAndEquip();
    }
    engine::Destroy(GetObject());
}

void PurchaseSuccess::OnGetWeapon() {
    if (!mWeapon || !Player::instance().IsWeaponOwn(mWeapon->id())) return;
    Player::instance().SetWeaponInUse(mWeapon->id());
    PlaySound(SoundEnum::SE_CHANGEWEAPON);
    DestroyWithUnlock();
}

void PurchaseSuccess::OnPurchaseClick() {
    if (!mWeapon) return;
    if (!PracticeProfile::Buy(mWeapon->id(), kestrix::data::Dollar, mWeapon->price())) {
        TipOfNoEnoughCoin(*mWeapon);
        return;
    }
    ShowUnlockAnim();
    BtnPurchase->GetObject()->SetActive(false);
    purchase->GetObject()->SetActive(true);
}

void PurchaseSuccess::TipOfNoEnoughCoin(const Weapon& weapon) {
    if (const auto tip = MakePurchaseTip(NoEnoughCoin, GetTransform())) tip->OnCoinInsufficient(weapon.currentcytype());
}

void PurchaseSuccess::OnClose() {
    // Cancelled first, so that neither the end of the reveal nor the frame animation starts on a
    // panel being closed.
    TweenLtd.Cancel();
    DelayLtd.Cancel();
    if (backpackPanelMgr && backpackPanelMgr->curItemUI) backpackPanelMgr->curItemUI->OnReceiveWeapon();
    DestroyWithUnlock();
}

void PurchaseSuccess::DestroyWithUnlock() {
    if (weaponUnlock) {
        // The parent of the weaponUnlock object is destroyed, and with it whatever else hangs
        // below that parent.
        if (const auto page = weaponUnlock->GetTransform()->Parent()) engine::Destroy(page->GetObject());
    }
    engine::Destroy(GetObject());
}

void PurchaseSuccess::OnDestroy() {
    engine::Destroy(go_fx_left);
    engine::Destroy(go_fx_right);
    // The member is emptied before the call, so a callback that leads back here finds nothing to
    // run a second time.
    if (const auto closed = std::exchange(OnPurchaseClose, nullptr)) closed();
}

/*
 * Runs the shop screen that works without the level map, filling in the hooks that
 * WeaponLadderPanel leaves open. Start opens the shared ladder, which builds the carousel and
 * calls back here to place, scale and light up the guns. Each page change then picks which buttons
 * and panels fit the gun on display. Buying ends in equipping, and equipping redraws the upgrade
 * rows and moves the guiding finger. The carousel has to be hidden and handed over separately from
 * the panel.
 */
#include "combat/shop/practice_main_panel.h"

#include "combat/menus/game_main_panel.h"
#include "combat/shop/on_shop_buy.h"
#include "combat/shop/weapon_exhibition_data.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/scene_tools/object_utils.h"
#include "framework/timers.h"
#include "ui/menus/menu_spawn.h"
#include "ui/widgets/scroll_view_3d_util.h"
#include "ui/widgets/touch_help.h"

using engine::Ref;
using engine::Transform;
using engine::Vec3;

namespace {

// The rises are added to the carousel's authored height in world units.
constexpr float kPortraitRise = 0.128f;
constexpr float kNotchedRise = 0.08f;
constexpr float kNeighbourScale = 0.5f;
constexpr float kHighlightSeconds = 0.1f;

}  // namespace

void PracticeMainPanel::Describe(engine::Schema<PracticeMainPanel>& schema) {
    schema.Inherit<WeaponLadderPanel>()
        .Field("goBtn", &PracticeMainPanel::goBtn)
        .Field("curLevel", &PracticeMainPanel::curLevel)
        .Field("enterAnim", &PracticeMainPanel::enterAnim);
}

void PracticeMainPanel::Start() {
    curLevel->SetText(std::to_string(PlayerProxy::Instance().maxLevelPractice() + 1));
    Open();

    // The length is measured after Open, which has read the ladder and built the rows that the
    // finger may point at.
    const float entranceSeconds = nudra::Utils::GetAnimationLen(enterAnim);
    if (entranceSeconds <= 0) return;
    const auto showGuide = [this] {
        HandleGuide();
        SaveGuideSeen();
    };
    // The handle is kept so that EndGuide can cancel a finger that has not come yet.
    mCall = kestrix::Game::DelayedCall(this, showGuide, entranceSeconds);
}

Vec3 PracticeMainPanel::CarouselPosition(Vec3 authored) const {
    // A safe area shorter than the screen decides first, so a notched screen gets the 0.08 rise in
    // either layout. Without a notch, the horizontal layout keeps the authored place and the
    // upright one rises by 0.128.
    if (engine::Screen::SafeArea().height < engine::Screen::Size().y) return authored + engine::kUp * kNotchedRise;
    return UIManager::isHorizontalVersion ? authored : authored + engine::kUp * kPortraitRise;
}

std::string PracticeMainPanel::ModelPath(const Weapon& weapon) const {
    return WeaponExhibitionData::ModelPath(weapon.name());
}

void PracticeMainPanel::PrepareModel(Ref<Transform> model, int index) {
    // Of this pose just the scale lasts: AddModel then clears the rotation, and BuildCarousel sets
    // the local position.
    WeaponExhibitionData::GetModelData(weaponList[index], ExhibitionModelType::MainPanelExhibition).ApplyTo(*model);
}

void PracticeMainPanel::OnCarouselBuilt(int firstIndex) {
    for (int index = 0; index < std::ssize(weaponList); ++index) {
        // The first gun keeps the full size from PrepareModel. A gun whose model failed to load
        // has an empty slot, hence the test.
        if (index != firstIndex && Model(index)) Model(index)->SetLocalScale(engine::kOne * kNeighbourScale);
    }
}

void PracticeMainPanel::ShowPage(int index) {
    // While preIndex is -1 there is no earlier gun to lower, and the first one already stands at
    // height 0 in full size. Highlight would lift it by offset a second time, so it just becomes
    // turnable.
    if (preIndex != -1) {
        Highlight(preIndex, false);
        Highlight(index, true);
    } else if (const Ref<Transform> model = Model(index)) {
        model->GetComponent<TouchHelp>()->canRotate = true;
    }
    preIndex = index;
}

void PracticeMainPanel::Highlight(int index, bool on) {
    const Ref<Transform> model = Model(index);
    if (!model) return;

    model->SetLocalEuler({});
    // The move is relative, so calls must alternate for each gun: from -offset, on gives 0 and off
    // gives -offset again. Two calls with on in a row would leave it too high.
    model->SetLocalPosition(model->LocalPosition() + engine::kUp * (on ? offset : -offset));
    engine::Tween::Scale(model, engine::kOne * (on ? 1 : kNeighbourScale), kHighlightSeconds);
    model->GetComponent<TouchHelp>()->canRotate = on;
}

void PracticeMainPanel::OnSwitchWepaon() {
    if (!curWeapon) return;
    // A locked gun counts as not equipped, even if the profile has it in use. That leaves three
    // outcomes: the lock, the upgrade rows, or a button to buy or equip.
    const GunStanding standing = Standing(orderId(curWeapon->id()));
    const bool equipped = standing != GunStanding::Locked && Player::instance().IsWeaponInUse(curWeapon->id());

    weaponName->SetText(curWeapon->name());
    goBtn->SetActive(!equipped);
    goProperty->SetActive(equipped);
    topRight->SetActive(equipped);

    if (standing == GunStanding::Locked) {
        ShowAction(btnLock);
    } else if (equipped) {
        preBtnState->SetActive(false);
        RefreshAttriState();
    } else {
        ShowAction((standing == GunStanding::ForSale ? btnPurchase : btnEquip)->GetObject());
    }
}

void PracticeMainPanel::OnPurchase() {
    // Nothing below runs unless the coins were taken, so a failed payment leaves the screen as it
    // was.
    if (!curWeapon || !PayForWeapon("Buy Weapon cost gold")) return;

    if (const auto display = nudra::Utils::Spawn(UIManager::DungeonTemplate("OnPurchaseSuccess"))) {
        display->GetComponent<OnShopBuy>()->OnInit(this, *curWeapon);
        SetWeaonShowOrHide(false);
    }
    // Equipping does not depend on the display: if its template can't be spawned, the gun is still
    // paid for and put in use, and the carousel stays in sight.
    OnEquip();
}

void PracticeMainPanel::OnEquip() {
    if (!curWeapon) return;
    goBtn->SetActive(false);
    EquipCurWeapon();
}

void PracticeMainPanel::OnBack() {
    // Without the title screen the button does nothing, rather than leave the player a blank screen.
    const std::string titlePath = UIManager::DungeonTemplate("GameMainPanel");
    if (!CanOpenScreen(titlePath)) return;
    // Off first, so that the camera is given back before the title screen takes it.
    GetObject()->SetActive(false);
    SetWeaonShowOrHide(false);
    const auto title = SpawnScreen(titlePath);
    const auto startPanel = title->GetComponent<GameMainPanel>();
    startPanel->praMainPanel = GetObject();
    if (scrollView3D) startPanel->weaponView = scrollView3D->GetObject();
}

void PracticeMainPanel::EndGuide() {
    // Stopping the call first keeps a finger from appearing after the guide has ended. ChangeGuide
    // comes through here as well, and its new finger then appears without waiting for the
    // entrance.
    mCall.Stop();
    WeaponLadderPanel::EndGuide();
}

std::optional<WeaponLadderPanel::GuideTarget> PracticeMainPanel::FindGuideTarget() const {
    // The gun in use decides, not the one on display: if it is the one being upgraded the finger
    // goes to a row, else towards the gun after it.
    const int equipped = Player::instance().GetWeaponInUseCS();
    return Player::instance().IsUpgradeWeapon(equipped) ? UpgradeTarget() : NextGunTarget(orderId(equipped));
}

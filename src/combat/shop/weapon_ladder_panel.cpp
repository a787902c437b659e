/*
 * Holds what the weapon screens share: the row of guns, the carousel that shows them, payment,
 * upgrades and the guiding finger. Open wires the buttons, reads the guns from the profile and
 * builds the carousel, in that order, as each step uses the one before. From then on curWeapon is
 * the gun on display, which need not be the one in use, and page changes move it. Derived panels
 * decide through virtual hooks how guns are placed and which buttons show. Changes to coins or
 * steps end in a redraw of the rows and a new target for the finger.
 */
#include "combat/shop/weapon_ladder_panel.h"

#include <algorithm>

#include "combat/menus/evaluate_controller.h"
#include "combat/shop/daily_gold_ad_controller.h"
#include "combat/shop/weapon_attribute_item.h"
#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/player.h"
#include "data/profile/save_manager.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "framework/scene_tools/object_utils.h"
#include "services/ad_manager.h"
#include "services/cs_ad_manager.h"
#include "ui/hud/alert_tips.h"
#include "ui/widgets/scroll_view_3d_util.h"
#include "ui/widgets/touch_help.h"

using engine::Object;
using engine::Ref;
using engine::Transform;
using kestrix::AdManager;
using nudra::CSAdManager;

namespace {

constexpr int kNotEnoughCoinsText = 20001;
// Compared with a random draw in CheckAdEnable: 70 still goes on to an offer, 71 does not.
constexpr int kAdOfferPercent = 70;
constexpr float kPortraitFlashRise = 0.094f;

// The row belongs to the data service. The panel keeps its address in curWeapon and must not free
// it.
const kestrix::data::Weapon& WeaponRow(int id) {
    return kestrix::DataService::Instance().weapons().At(id);
}

void EnableArrow(Ref<engine::Image> arrow, bool enabled) {
    // The collider is more than a touch area: NextGunTarget reads its state to learn whether the
    // player can move right.
    arrow->GetComponent<engine::Collider>()->SetEnabled(enabled);
    arrow->SetColor({1, 1, 1, enabled ? 1 : 0.5f});
}

}  // namespace

void WeaponLadderPanel::Describe(engine::Schema<WeaponLadderPanel>& schema) {
    using Panel = WeaponLadderPanel;
    schema.Field("btnPurchase", &Panel::btnPurchase)
        .Field("btnEquip", &Panel::btnEquip)
        .Field("btnEnter", &Panel::btnEnter)
        .Field("btn_Back", &Panel::btn_Back)
        .Field("btn_DailyGold", &Panel::btn_DailyGold)
        .Field("btnLock", &Panel::btnLock)
        .Field("goProperty", &Panel::goProperty)
        .Field("topRight", &Panel::topRight)
        .Field("coins", &Panel::coins)
        .Field("weaponName", &Panel::weaponName)
        .Field("curWepaonPrice", &Panel::curWepaonPrice)
        .Field("clearanceDistance", &Panel::clearanceDistance)
        .Field("offset", &Panel::offset)
        .Field("btn_left", &Panel::btn_left)
        .Field("btn_right", &Panel::btn_right)
        .Field("pointTrans", &Panel::pointTrans)
        .Field("dailyParent", &Panel::dailyParent)
        .Field("fingerGuide", &Panel::fingerGuide);
}

void WeaponLadderPanel::Open() {
    // The handlers that are virtual still reach the derived panel's version, as a call through a
    // member pointer is dispatched like any other.
    btnEnter->onClick.Add(this, &WeaponLadderPanel::OnEnter);
    btnEquip->onClick.Add(this, &WeaponLadderPanel::OnEquip);
    btnPurchase->onClick.Add(this, &WeaponLadderPanel::OnPurchase);
    btn_Back->onClick.Add(this, &WeaponLadderPanel::OnBack);
    btn_DailyGold->onClick.Add(this, &WeaponLadderPanel::OnDailyGold);
    btn_DailyGold->GetObject()->SetActive(CSAdManager::Instance().CanPlayTodayGoldAD());

    mCamera = engine::Camera::Main();
    GetComponentInChildren<engine::Canvas>()->SetWorldCamera(mCamera);
    // The rows must be gathered before SetCoins, which recolours each of them.
    attributeItemArray = pointTrans->GetComponentsInChildren<WeaponAttributeItem>();
    // ShowAction and the derived panels hide preBtnState without a test, so it needs a value
    // before the first gun is drawn.
    preBtnState = btnLock;
    SetCoins();

    ReadLadder();
    // With no guns there is nothing to build or draw; the buttons stay wired, and the handlers
    // that need a gun test for it.
    if (!curWeapon) return;
    BuildCarousel();
    // Drawn here as well, because BuildCarousel can give up early and then no page change would do
    // it.
    OnSwitchWepaon();
}

void WeaponLadderPanel::ReadLadder() {
    Player& player = Player::instance();
    // The profile's order becomes the ladder's order, and an index in this list is what the
    // carousel, the models and orderId all share.
    for (const Weapon* weapon : player.GetWeaponList()) weaponList.push_back(weapon->id());
    if (weaponList.empty()) return;

    // A gun in use that is not on the ladder has no page to open at, so the profile is moved to an
    // owned gun first. The line below then reads the corrected id.
    if (orderId(player.GetWeaponInUseCS()) < 0) {
        engine::Log::Warning("can not find this weapon：{}", player.GetWeaponInUseCS());
        const int ladderSize = static_cast<int>(weaponList.size());
        player.SetWeaponInUse(weaponList[HighestOwnedIndex(ladderSize, SaveManager::Instance().playerConfig)]);
    }
    curWeapon = &WeaponRow(player.GetWeaponInUseCS());
}

int WeaponLadderPanel::orderId(int weaponId) const {
    // In a list of 40, 41, 43 the gun 43 gives 2, and 99 gives -1. Callers that use the result as
    // an index must rule out -1.
    const auto found = std::ranges::find(weaponList, weaponId);
    return found == weaponList.end() ? -1 : static_cast<int>(found - weaponList.begin());
}

GunStanding WeaponLadderPanel::Standing(int index) const {
    return StandingAt(index, SaveManager::Instance().playerConfig);
}

// The carousel.

void WeaponLadderPanel::BuildCarousel() {
    const Ref<Object> root = nudra::Utils::Spawn("UnPack/Dungeon/WeaponPoint");
    if (!root) return;
    scrollView3DTrans = root->GetTransform();
    // The derived panel may shift the authored position to suit its screen.
    scrollView3DTrans->SetPosition(CarouselPosition(scrollView3DTrans->Position()));
    scrollView3D = root->GetComponent<ScrollView3DUtil>();
    if (!scrollView3D) return;

    const int pageCount = static_cast<int>(weaponList.size());
    const int firstIndex = orderId(curWeapon->id());
    for (int index = 0; index < pageCount; ++index) {
        // A model that fails to load still takes a slot, as an empty reference, so that the
        // indices here match those in weaponList.
        const Ref<Transform> model = weaponModelList.emplace_back(AddModel(index));
        // Guns stand side by side at equal distances: 0.22 apart, index 3 is at 0.66. All but the
        // first shown are lowered by offset, the state from which a highlight raises them.
        if (model) model->SetLocalPosition({clearanceDistance * index, index == firstIndex ? 0 : -offset, 0});
    }

    // The page width has to equal the spacing above, or pages would stop between two guns.
    scrollView3D->SingleItemWidth = clearanceDistance;
    scrollView3D->SetMaxIndex(pageCount);
    scrollView3D->OnPageChange.Add(this, &WeaponLadderPanel::OnPageChanged);
    OnCarouselBuilt(firstIndex);
    // Comes last, so that a page change it raises finds the listener attached, the models in place
    // and their sizes set.
    scrollView3D->SetIndex(firstIndex);
}

Ref<Transform> WeaponLadderPanel::AddModel(int index) {
    const Ref<Object> prefab = ResLoaderMgr::Instance().Load(ModelPath(WeaponRow(weaponList[index])));
    if (!prefab) {
        engine::Log::Error("can not found weapon model");
        return nullptr;
    }

    const Ref<Transform> model = engine::Instantiate(prefab, scrollView3DTrans)->GetTransform();
    // Turning by touch stays off until the gun's page is shown.
    model->GetComponent<TouchHelp>()->canRotate = false;
    PrepareModel(model, index);
    // Must follow PrepareModel, which may have set a rotation of its own.
    model->SetLocalEuler({});
    return model;
}

Ref<Transform> WeaponLadderPanel::Model(int index) const {
    // Any index outside the list gives an empty reference, also when no carousel was built, so
    // callers test the result and not the index.
    return index >= 0 && index < std::ssize(weaponModelList) ? weaponModelList[index] : nullptr;
}

void WeaponLadderPanel::Update() {
    // The arrows are colliders in the scene and not UI buttons, so touches are traced by a ray
    // from the camera.
    if (!mCamera || !scrollView3D || engine::Input::TouchCount() == 0) return;
    const engine::Touch& touch = engine::Input::Touches().front();
    // Only the frame in which the first finger lands counts; holding it down does not turn further
    // pages.
    if (touch.phase != engine::TouchPhase::Began) return;

    const auto hit = engine::Physics::Raycast(mCamera->ScreenPointToRay(touch.position));
    if (!hit) return;
    if (hit->collider->Name() == "Btn_Left") scrollView3D->MoveLeft();
    if (hit->collider->Name() == "Btn_Right") scrollView3D->MoveRight();
}

void WeaponLadderPanel::OnPageChanged(int index) {
    // Positions past the last gun are ignored, and the gun on display stays current.
    if (index >= std::ssize(weaponList)) return;

    curWeapon = &WeaponRow(weaponList[index]);
    curWepaonPrice->SetText(std::to_string(curWeapon->price()));
    EnableArrow(btn_left, index > 0);
    // At the last gun there is nothing to the right: of 13 guns, index 12 makes 13 < 13 false and
    // the arrow goes dim.
    EnableArrow(btn_right, index + 1 < std::ssize(weaponList));
    // Both hooks rely on curWeapon being the new gun already. ShowPage gets the index because it
    // also has to undo the previous page.
    OnSwitchWepaon();
    ShowPage(index);
}

void WeaponLadderPanel::ShowWeaponList(bool shown) {
    // Hides the arrows and each model but leaves the carousel's root active, whereas
    // SetWeaonShowOrHide switches the root and does not touch the arrows.
    btn_left->GetObject()->SetActive(shown);
    btn_right->GetObject()->SetActive(shown);
    for (const Ref<Transform>& model : weaponModelList) {
        if (model) model->GetObject()->SetActive(shown);
    }
}

void WeaponLadderPanel::SetWeaonShowOrHide(bool shown) {
    if (scrollView3DTrans) scrollView3DTrans->GetObject()->SetActive(shown);
}

// Buying, equipping and leaving.

void WeaponLadderPanel::SetCoins() {
    coins->SetText(Global::CurrencyScaleConversion(Player::instance().coins()));
    // A new total can change which upgrades are affordable, so the rows are recoloured with it.
    for (const auto& row : attributeItemArray) row->RefreshTipState();
}

void WeaponLadderPanel::ShowAction(Ref<Object> action) {
    // Hiding comes before showing, so that asking for the same button twice leaves it visible.
    preBtnState->SetActive(false);
    action->SetActive(true);
    preBtnState = action;
}

bool WeaponLadderPanel::PayForWeapon(const std::string& reason) {
    Player& player = Player::instance();
    // Needs a current gun, which the caller checks. Coins equal to the price are enough; with
    // fewer, a tip appears at the button and nothing is changed.
    if (player.coins() < curWeapon->price()) {
        AlertTips::ShowTips(Global::GetLanguage(kNotEnoughCoinsText), btnPurchase->GetTransform()->Position(),
                            GetComponentInChildren<engine::Canvas>());
        return false;
    }

    player.SetCoins(-curWeapon->price(), reason);
    player.SetWeaponState(WeaponStateCS::Own);
    // Refreshes the display from the profile, so it must follow the deduction.
    SetCoins();
    return true;
}

void WeaponLadderPanel::EquipCurWeapon() {
    goProperty->SetActive(true);
    // Stored before the redraw and the finger, since the finger's target depends on the gun in
    // use.
    Player::instance().SetWeaponInUse(curWeapon->id());
    RefreshAttriState();
    ChangeGuide();
}

void WeaponLadderPanel::OnEnter() {
    // When this returns true the player stays on the screen, and the finger is left in place.
    if (EvaluateController::DoEvaluate()) return;
    EndGuide();
    view->OnLevelEnter();
}

// Upgrades.

void WeaponLadderPanel::RefreshAttriState() {
    if (attributeItemArray.empty() || !curWeapon) return;
    for (const auto& row : attributeItemArray) {
        row->SetAttributeState(*curWeapon);
        row->RefreshTipState();
    }
    // Follows the drawing of all rows, because the video button replaces an upgrade button that
    // must already be in its right state.
    CheckAdEnable();
}

void WeaponLadderPanel::CheckAdEnable() {
    // The offer has to pass all these tests; if one fails, the buttons stay as they are.
    // Initialization is asked first, so that Instance is not used before it.
    if (!AdManager::IsInitialized() || !AdManager::Instance().HasLoadedRewardedAd()) return;
    if (!Player::instance().IsUpgradeWeapon(curWeapon->id())) return;
    if (!CSAdManager::Instance().CanPlayUpgradeAD() || !UIManager::upgradeAdEnable) return;
    if (engine::Random::Range(1, 101) > kAdOfferPercent) return;

    std::vector<Ref<WeaponAttributeItem>> unfinished;
    bool anyAffordable = false;
    for (const auto& row : attributeItemArray) {
        // Every row is reset before one is picked, so at most one shows the video.
        row->OnSetAdState(false);
        if (row->HasNextStep()) unfinished.push_back(row);
        if (row->GetCostTipState()) anyAffordable = true;
    }
    // The video is for a player who can't pay for any row: with 100 coins and costs of 150, 200
    // and 300, one of the three is picked at random. If one row cost 100, none would be.
    if (!anyAffordable && !unfinished.empty()) engine::Random::Pick(unfinished)->OnSetAdState(true);
}

void WeaponLadderPanel::OnUpgradeComPlete() {
    // The template is loaded at the first upgrade and reused for later ones.
    if (!goFx_2) goFx_2 = engine::LoadTemplate("UnPack/FX/fx_ui_weapon_light_lizi");
    const Ref<Object> flash = engine::Instantiate(goFx_2);
    const float rise = UIManager::isHorizontalVersion ? 0 : kPortraitFlashRise;
    flash->GetTransform()->SetPosition(flash->GetTransform()->Position() + engine::kUp * rise);

    const auto particles = flash->GetComponent<engine::ParticleSystem>();
    particles->Play();
    // The flash is removed once the effect's duration has passed, so repeated upgrades do not pile
    // up objects.
    engine::Destroy(flash, particles->Duration());
}

void WeaponLadderPanel::OnWeaponUpgradeComplete() {
    if (attributeItemArray.empty() || !curWeapon) return;
    // Called when a single row finishes; the gun itself is finished once all its rows are.
    if (!std::ranges::all_of(attributeItemArray, [](const auto& row) { return row->IsUpgradeComplete(); })) return;

    // Places count from 1, so the gun after index i is at i + 2.
    const int finished = orderId(Player::instance().UpgradeingWeapon());
    // Index 3 is place 4, so the next gun is place 5. If the upgraded gun is not on the ladder,
    // nothing moves on.
    if (finished != -1) Player::instance().SetCurUpgradeWeapon(finished + 2);
}

// The finger.

void WeaponLadderPanel::HandleGuide() {
    // An existing finger blocks a second one, which is why ChangeGuide ends the old one first.
    if (mFinger || !curWeapon) return;
    const std::optional<GuideTarget> target = FindGuideTarget();
    if (!target) return;

    mFinger = nudra::Utils::CreateGameObject(fingerGuide, target->parent);
    mFinger->GetTransform()->SetPosition(target->node->Position());
    // A negative x scale flips the finger for targets that ask for it.
    mFinger->GetTransform()->SetLocalScale({target->mirrored ? -1.0f : 1.0f, 1, 1});
}

void WeaponLadderPanel::EndGuide() {
    // The member is emptied in the same step, so HandleGuide can make a new finger right after.
    engine::Destroy(std::exchange(mFinger, nullptr));
}

void WeaponLadderPanel::ChangeGuide() {
    EndGuide();
    HandleGuide();
}

void WeaponLadderPanel::SaveGuideSeen() {
    SaveManager::Instance().globalConfig.guide = Guide::None;
    SaveManager::Instance().SaveGloableCfg();
}

WeaponLadderPanel::GuideTarget WeaponLadderPanel::EnterTarget() const {
    return {btnEnter->GetTransform(), btnEnter->GetTransform()};
}

WeaponLadderPanel::GuideTarget WeaponLadderPanel::UpgradeTarget() const {
    std::vector<int> costs;
    // One entry per row, in row order, so the result of GuidedRow can be used as an index into the
    // same array. A negative result means no row to point at, and the finger goes to the enter
    // button.
    for (const auto& row : attributeItemArray) costs.push_back(row->GetCostGoldNumber());
    const int row = GuidedRow(costs);
    if (row < 0) return EnterTarget();
    return {goProperty->GetTransform(), attributeItemArray[row]->UpgradeButton()->GetTransform()};
}

WeaponLadderPanel::GuideTarget WeaponLadderPanel::NextGunTarget(int index) const {
    // The index is checked before the next gun's price is read. With -1, for a gun not on the
    // ladder, or at the last gun, the finger falls back to the enter button.
    const bool reachable =
        btn_right->GetComponent<engine::Collider>()->Enabled() && index >= 0 && index + 1 < std::ssize(weaponList);
    // Having exactly the price is enough to be sent on to the next gun.
    if (!reachable || Player::instance().coins() < WeaponRow(weaponList[index + 1]).price()) return EnterTarget();
    return {goProperty->GetTransform(), btn_right->GetTransform(), true};
}

// Daily gold.

void WeaponLadderPanel::OnDailyGold() {
    const Ref<Object> dialog =
        nudra::Utils::CreateGameObjectWithName(UIManager::DungeonTemplate("DailyGoldPanel"), dailyParent);
    if (!dialog) return;

    const auto rect = dialog->GetComponent<engine::RectTransform>();
    // Zero offset and zero size difference put the dialog at its anchors, whatever its template
    // had.
    rect->SetAnchoredPosition({});
    rect->SetSizeDelta({});
    if (const auto dailyGold = dialog->GetComponent<DailyGoldAdController>()) {
        dailyGold->Show(this);
        // The guns are hidden just when the dialog has a controller to show, which is given this
        // panel.
        ShowWeaponList(false);
    }
}

void WeaponLadderPanel::HideDailyGold() {
    btn_DailyGold->GetObject()->SetActive(false);
    // The horizontal layout keeps the enter button where it is. In the upright one it moves to x =
    // 0, keeping its height and depth.
    if (UIManager::isHorizontalVersion) return;

    const Ref<Transform> enter = btnEnter->GetTransform();
    enter->SetLocalPosition({0, enter->LocalPosition().y, enter->LocalPosition().z});
}

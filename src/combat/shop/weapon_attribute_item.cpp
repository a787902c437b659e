/*
 * Draws one upgrade row and carries out its upgrade, paid with coins or with a watched video. The
 * row keeps no copy of its step: it looks it up from the player's profile at each call, so a
 * change there shows at the next redraw. Both payments meet in Upgrade, which writes the next step
 * and then has the owning panel redraw its rows. The panel in turn decides, through OnSetAdState,
 * which row offers the video.
 */
#include "combat/shop/weapon_attribute_item.h"

#include "combat/shop/chenge_wepoan_panel.h"
#include "combat/shop/practice_main_panel.h"
#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/contrast_test.h"
#include "services/cs_ad_manager.h"
#include "ui/hud/ui_tips.h"
#include "ui/widgets/shop_sound.h"

namespace data = kestrix::data;
using engine::Ref;
using kestrix::ContrastTest;

namespace {

constexpr std::string_view kAdButtonClip = "AdBtnAnimation";
// The channels are given out of 255, so 164 becomes about 0.64 and 180 about 0.71.
constexpr engine::Color kGrayArrow{164 / 255.0f, 164 / 255.0f, 180 / 255.0f, 1};

}  // namespace

void WeaponAttributeItem::Describe(engine::Schema<WeaponAttributeItem>& schema) {
    using Row = WeaponAttributeItem;
    schema.Field("properOrder", &Row::properOrder)
        .Field("onUpgarde", &Row::onUpgarde)
        .Field("onUpgradeComplete", &Row::onUpgradeComplete)
        .Field("onUpgardeComing", &Row::onUpgardeComing)
        .Field("price", &Row::price)
        .Field("descriptionText", &Row::descriptionText)
        .Field("mTransList", &Row::mTransList)
        .Field("tip", &Row::tip)
        .Field("btnUpgrade", &Row::btnUpgrade)
        .Field("btnImg", &Row::btnImg)
        .Field("btnArrow", &Row::btnArrow)
        .Field("propertyImg", &Row::propertyImg)
        .Field("btnBgBlue", &Row::btnBgBlue)
        .Field("btnBgGray", &Row::btnBgGray)
        .Field("damage", &Row::damage)
        .Field("shootSpeed", &Row::shootSpeed)
        .Field("clip", &Row::clip)
        .Field("reloadSpeed", &Row::reloadSpeed)
        .Field("go_btn_Upgrade", &Row::go_btn_Upgrade)
        .Field("go_btn_Ad", &Row::go_btn_Ad)
        .Field("goLoading", &Row::goLoading)
        .Field("goPlay", &Row::goPlay)
        .Field("btnAnimation", &Row::btnAnimation)
        .Field("timer", &Row::timer);
}

void WeaponAttributeItem::Validate() const {
    // OnSetAdState leaves the video button alone while another gun is on display, so hiding the
    // group around it is what takes it out of sight then.
    if (!go_btn_Ad || !onUpgarde || !go_btn_Ad->GetTransform()->IsUnder(*onUpgarde->GetTransform())) {
        throw engine::ContentError("go_btn_Ad must lie inside onUpgarde, or a finished row would offer a video");
    }
}

void WeaponAttributeItem::OnCreate() {
    praMainPanel = GetComponentInParent<PracticeMainPanel>();
    chengeWepoanPanel = GetComponentInParent<ChengeWepoanPanel>();

    // A click on this button pays in coins; the video payment comes from OnReceiveReward.
    btnUpgrade->onClick.Add(this, [this] { Upgrade(Payment::Coins); });
    btnAd = go_btn_Ad->GetComponentInChildren<engine::Button>();
    btnAd->onClick.Add(this, &WeaponAttributeItem::OnClickAd);
}

const data::WeaponProperties* WeaponAttributeItem::Step() const {
    // An id of 0 or less stands for no step and is not looked up. Callers must allow for null, and
    // must read what they need of the old step before SetWeaponProperty changes the answer.
    const int id = Player::instance().GetWeaponProperty(properOrder);
    return id > 0 ? kestrix::DataService::Instance().weaponPropertiesDatas().Find(id) : nullptr;
}

Ref<WeaponLadderPanel> WeaponAttributeItem::Panel() const {
    using Either = Ref<WeaponLadderPanel>;
    // Both branches are converted to the base type, since a conditional needs one common type.
    const Either panel = ContrastTest::AddMapPanel() ? Either(chengeWepoanPanel) : Either(praMainPanel);
    return panel && panel->CurWeapon() ? panel : nullptr;
}

bool WeaponAttributeItem::HasNextStep() const {
    // The sign of the next id decides: 12 means there is a step to buy, while -1 means none here
    // and makes IsUpgradeComplete true.
    return Step() && Step()->nextproid() > 0;
}

bool WeaponAttributeItem::IsUpgradeComplete() const {
    // A row without a step counts as complete, so it does not hold back OnWeaponUpgradeComplete.
    return !Step() || Step()->nextproid() < 0;
}

bool WeaponAttributeItem::GetCostTipState() const {
    // Coins equal to the cost are enough: at a cost of 200, 200 coins pass and 199 do not.
    return HasNextStep() && Player::instance().coins() >= GetUpgradeCost();
}

int WeaponAttributeItem::GetCostGoldNumber() const {
    // The 0 tells UpgradeTarget that this row can't be bought now, whether it is finished or too
    // dear.
    return GetCostTipState() ? GetUpgradeCost() : 0;
}

int WeaponAttributeItem::GetUpgradeCost() const {
    return Step() ? Step()->costgold() : 0;
}

// Drawing.

void WeaponAttributeItem::SetAttributeState(const data::Weapon& curWeapon) {
    const Ref<engine::Object> shown = GroupFor(curWeapon);
    // A row may lack a group, so each is tested before use; the ones not chosen are switched off.
    for (const auto& group : {onUpgarde, onUpgradeComplete, onUpgardeComing}) {
        if (group) group->SetActive(group == shown);
    }

    const data::WeaponProperties* step = Step();
    // The group is already right at this point. Without a step there are no numbers to draw, so
    // texts and icon stay as they were.
    if (!step) return;
    if (shown == onUpgarde) ShowProgress(*step);
    ShowAttribute(*step);
}

Ref<engine::Object> WeaponAttributeItem::GroupFor(const data::Weapon& curWeapon) const {
    const Player& player = Player::instance();
    const bool withMap = ContrastTest::AddMapPanel();
    // The gun being upgraded is judged by its own steps. With the map it must also be owned, or
    // the row says that upgrades are still to come.
    if (player.IsUpgradeWeapon(curWeapon.id())) {
        if (!HasNextStep()) return onUpgradeComplete;
        return withMap && player.GetWeaponState() != WeaponStateCS::Own ? onUpgardeComing : onUpgarde;
    }

    const bool locked =
        withMap && chengeWepoanPanel && chengeWepoanPanel->orderId(curWeapon.id()) + 1 > player.GetMaxOrderId();
    return locked ? onUpgardeComing : onUpgradeComplete;
}

void WeaponAttributeItem::ShowProgress(const data::WeaponProperties& step) {
    for (int pip = 0; pip < std::ssize(mTransList); ++pip) {
        // At level 3 the pips 0, 1 and 2 are lit. A level above the number of pips lights them
        // all.
        mTransList[pip]->Child(0)->GetObject()->SetActive(pip < step.plevel());
    }
    price->SetText("$" + std::to_string(step.costgold()));
    RefreshTipState();
}

void WeaponAttributeItem::ShowAttribute(const data::WeaponProperties& step) {
    const auto show = [this](const std::shared_ptr<engine::Sprite>& icon, const char* name) {
        propertyImg->SetSprite(icon);
        // The sprite is set first, because the native size is taken from it.
        propertyImg->SetNativeSize();
        if (!ContrastTest::AddMapPanel()) descriptionText->SetText(name);
    };
    switch (step.ptype()) {
        case data::WeaponBaseAttack: return show(damage, "Attack");
        case data::ShootSpeedRate: return show(shootSpeed, "Speed");
        case data::ClipNumber: return show(clip, "Clip");
        case data::ChangeClipSpeed: return show(reloadSpeed, "Reload");
        // A property of another kind leaves the icon and the text unchanged.
        default: return;
    }
}

void WeaponAttributeItem::RefreshTipState() {
    // This also runs whenever the panel shows a new coin total, so the colours follow the purse
    // without a full redraw.
    const bool affordable = GetCostTipState();
    if (!ContrastTest::AddMapPanel()) tip->SetActive(affordable);
    btnImg->SetSprite(affordable ? btnBgBlue : btnBgGray);
    btnArrow->SetColor(affordable ? engine::kWhite : kGrayArrow);
}

// Upgrading.

void WeaponAttributeItem::Upgrade(Payment payment) {
    const Ref<WeaponLadderPanel> panel = Panel();
    // A video needs a next step but no coins; a coin payment needs both. The test is made here
    // again, as the grey button can still be clicked.
    if (!panel || !HasNextStep() || (payment == Payment::Coins && !GetCostTipState())) return;

    PlayIfSoundOn(SoundEnum::UI_TIMERACE_ENTRYFEE);
    if (payment == Payment::Coins) {
        // SetCoins on the player takes a change, not a total, so a cost of 200 goes in as -200. It
        // must come before the new step is stored, since GetUpgradeCost would then give the next
        // price.
        Player::instance().SetCoins(-GetUpgradeCost(), "Update weapon info");
        panel->SetCoins();
    }
    Player::instance().SetWeaponProperty(properOrder, Step()->nextproid());

    panel->OnUpgradeComPlete();
    // This already asks about the new step. It comes before the redraw because finishing the last
    // row can pass the upgrade on to another gun, which the rows and the finger must then reflect.
    if (IsUpgradeComplete()) panel->OnWeaponUpgradeComplete();
    panel->RefreshAttriState();
    panel->ChangeGuide();
}

void WeaponAttributeItem::OnSetAdState(bool isShow) {
    const Ref<WeaponLadderPanel> panel = Panel();
    if (panel && Player::instance().IsUpgradeWeapon(panel->CurWeapon()->id())) ShowAdButton(isShow);
}

void WeaponAttributeItem::ShowAdButton(bool shown) {
    go_btn_Ad->SetActive(shown);
    go_btn_Upgrade->SetActive(!shown);
    isShowAdBtn = shown;
    if (shown) return;

    // Clearing the time gives the next video button a full wait before its first wiggle.
    curTime = 0;
    btnAnimation->Stop();
}

void WeaponAttributeItem::Update() {
    if (!isShowAdBtn) return;
    curTime += engine::Time::Delta();
    // With a timer of 3, the clip starts on the first frame after more than 3 seconds. Rewinding
    // lets it play from its beginning each time.
    if (curTime <= timer) return;

    curTime = 0;
    btnAnimation->Rewind(kAdButtonClip);
    btnAnimation->Play(kAdButtonClip);
}

void WeaponAttributeItem::OnClickAd() {
    adRequest.Start(this, {.button = btnAd,
                           .loadingMark = goLoading,
                           .playMark = goPlay,
                           .label = "CS_LEVELUP",
                           .rewarded = [this] { OnReceiveReward(); },
                           .noAd = ShowNoAdsTip});
}

void WeaponAttributeItem::OnReceiveReward() {
    // The flag must fall before Upgrade, whose redraw runs CheckAdEnable and could otherwise offer
    // the next video at once.
    UIManager::upgradeAdEnable = false;
    Upgrade(Payment::Video);
    nudra::CSAdManager::Instance().CountUpgradeAd();
    // Whatever is on display: this very upgrade may have finished the gun.
    ShowAdButton(false);
}

/*
 * Opens the weapon panel from a button in the battle and closes it again. The button's OnClick
 * creates the panel, hands it references to itself and its rectangle, and pauses the battle when
 * the opening clip ends. A tap on the panel's background goes the other way: it resumes the
 * battle, plays the closing clip, then slides the button home and destroys the panel.
 */
#include "target_practice/hud/weapon_sys_battle.h"

#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/player_proxy.h"
#include "data/records/Levels.pb.h"
#include "engine/animation/clip_player.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "target_practice/battle/shoot_view.h"
#include "target_practice/hud/pause_ctrl.h"

namespace data = kestrix::data;
using engine::Ref;
using engine::Tween;

namespace {

constexpr std::string_view kPanelTemplate = "UnPack/WeaponSystermNew";
constexpr std::string_view kOpenClip = "WeaponSysAni";
constexpr std::string_view kCloseClip = "WeaponSysAniClose";
/// Set once the hint hand has been shown, so that it shows once an installation.
constexpr std::string_view kTipsKey = "SHOP_TIPS";
/// Where the button waits while the panel is open, and where it lives otherwise.
constexpr float kAsideX = 150;
constexpr float kHomeX = 0;
constexpr float kAsideSeconds = 0.5f;
constexpr float kHomeSeconds = 0.3f;

}  // namespace

data::WeaponType WeaponSystermEnter::weapon_Type{};

void WeaponSystermEnter::Describe(engine::Schema<WeaponSystermEnter>& schema) {
    schema.Field("view", &WeaponSystermEnter::view)
        .Field("hand_PromptClick", &WeaponSystermEnter::hand_PromptClick)
        .Field("btnImg", &WeaponSystermEnter::btnImg)
        .Field("shotGun", &WeaponSystermEnter::shotGun)
        .Field("rifle", &WeaponSystermEnter::rifle)
        .Method("OnClick", &WeaponSystermEnter::OnClick);
}

void WeaponSystermEnter::Validate() const {
    if (!view) throw engine::ContentError("view must name the battle's view");
    if (!btnImg) throw engine::ContentError("btnImg must name the button's picture");
}

void WeaponSystermEnter::Start() {
    btn = GetComponent<engine::Button>();
    rect = GetComponent<engine::RectTransform>();
    if (btn) btn->onClick.Add(this, &WeaponSystermEnter::OnClick);

    const int levelId = PlayerProxy::Instance().param().choosenFieldID;
    const auto& levels = kestrix::DataService::Instance().levels();
    // A level that isn't in the table leaves weapon_Type as it was; being static, it may still
    // hold the kind of an earlier level.
    if (levels.Contains(levelId)) weapon_Type = levels.At(levelId).fittedweapon();

    // When the kind is neither of these two, or its sprite isn't set, the button keeps the picture
    // it already has.
    if (weapon_Type == data::Shotgun && shotGun) {
        btnImg->SetSprite(shotGun);
    } else if (weapon_Type == data::Riflt && rifle) {
        btnImg->SetSprite(rifle);
    }
    btnImg->SetNativeSize();

    if (!engine::Preferences::HasKey(kTipsKey)) {
        // The key is written even when no hand is set, so a hand added later won't show on an
        // installation that has been here once.
        engine::Preferences::SetInt(kTipsKey, 1);
        if (hand_PromptClick) hand_PromptClick->SetActive(true);
    }
}

PauseCtrl* WeaponSystermEnter::Pause() const {
    return view ? view->GetComponent<PauseCtrl>().Get() : nullptr;
}

void WeaponSystermEnter::OnClick() {
    if (hand_PromptClick && hand_PromptClick->ActiveSelf()) hand_PromptClick->SetActive(false);
    // Just x changes; the button keeps its present height on the screen.
    slide = Tween::MoveAnchored(rect, {kAsideX, rect->AnchoredPosition().y}, kAsideSeconds);

    const Ref<engine::Object> panel =
        engine::Instantiate(QV::Loader::ResLoaderMgr::Instance().Load(std::string(kPanelTemplate)));
    const Ref<WeaponSysBattle> battlePanel = panel->GetComponent<WeaponSysBattle>();
    // OnBgClick resumes the battle through weaponSys and brings the button back through rectBtn,
    // so both are handed over as soon as the panel exists.
    battlePanel->weaponSys = Ref<WeaponSystermEnter>(this);
    battlePanel->rectBtn = rect;
    battlePanel->ani->Play(kOpenClip);
    // The panel owns the wait, so that the pause never outlives it.
    Tween::Delay(battlePanel.Get(), battlePanel->ani->Length(kOpenClip), [self = Ref<WeaponSystermEnter>(this)] {
        // The button may be gone by the time the clip ends, and a screen may have no pause
        // control; in both cases nothing is paused.
        if (PauseCtrl* pause = self ? self->Pause() : nullptr) pause->PauseOrStart(true);
    });
}

void WeaponSysBattle::Describe(engine::Schema<WeaponSysBattle>& schema) {
    schema.Field("bg", &WeaponSysBattle::bg).Method("OnBgClick", &WeaponSysBattle::OnBgClick);
}

void WeaponSysBattle::Validate() const {
    if (!bg) throw engine::ContentError("bg must name the panel's background button");
}

void WeaponSysBattle::OnCreate() {
    // OnClick plays a clip right after creating the panel, so the player must be found here and
    // not in a later step.
    ani = GetComponent<engine::ClipPlayer>();
    if (!ani) throw engine::ContentError("the weapon panel needs its clips");
    bg->onClick.Add(this, &WeaponSysBattle::OnBgClick);
}

void WeaponSysBattle::OnBgClick() {
    if (weaponSys) {
        if (PauseCtrl* pause = weaponSys->Pause()) pause->PauseOrStart(false);
    }
    // While the opening or closing clip runs, a tap goes no further, so the closing can't be
    // started twice.
    if (ani->IsPlaying()) return;

    ani->Play(kCloseClip);
    close = Tween::Delay(this, ani->Length(kCloseClip), [this] {
        // The slide runs on the button's rectangle and not on the panel, which is destroyed in the
        // next step. The button may have gone in the meantime, hence the check.
        if (rectBtn) Tween::MoveAnchored(rectBtn, {kHomeX, rectBtn->AnchoredPosition().y}, kHomeSeconds);
        engine::Destroy(GetObject());
    });
}

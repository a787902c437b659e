/*
 * Shows words and items over points of the scene, each set up with this component's camera and
 * canvas size so that it can turn a scene position into a canvas position. Currency words come
 * from the shared object pool, combo tips from a queue kept here that finished tips return to, and
 * energy items are made anew for each flight. An energy item is held over its point by a routine
 * and then handed to the crown widget, which counts it on landing.
 */
#include "target_practice/hud/fight_floating_word_contrl.h"

#include "data/data_service.h"
#include "data/records/Levels.pb.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "framework/object_pool.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/targets/target_object.h"
#include "target_practice/battle/shoot_view.h"
#include "target_practice/hud/combo_item.h"
#include "target_practice/hud/crown_settlement_panel.h"
#include "target_practice/hud/floating_word_motion.h"
#include "target_practice/hud/score_info.h"
#include "target_practice/hud/text_item.h"

namespace {

/// The pooled currency word, made from "UnPack/TextItem".
constexpr std::string_view kCurrencyWord = "TextItem";
constexpr std::string_view kEnergonClip = "EnergonAni";
/// The energy item pops up over the targets' centre as the combo tip does, and this far beside the tip on the screen,
/// at the end of its word, so that the word stays readable and the shot's score above stays clear.
constexpr engine::Vec3 kAbovePoint{0, 1, 0};
constexpr engine::Vec2 kBesideTip{320, 40};

}  // namespace

void FightFloatingWordContrl::Describe(engine::Schema<FightFloatingWordContrl>& schema) {
    schema.Field("view", &FightFloatingWordContrl::view)
        .Field("combo", &FightFloatingWordContrl::combo)
        .Field("energon", &FightFloatingWordContrl::energon);
}

// The view's canvas is preferred to the one this component sits in. With neither, the size stays
// 1080 by 1920 and Camera falls back to the main camera.
void FightFloatingWordContrl::Start() {
    auto canvas = view ? view->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas) return;
    uiCamera = canvas->WorldCamera();
    width = canvas->ReferenceResolution().x;
    height = canvas->ReferenceResolution().y;
}

engine::Ref<engine::Camera> FightFloatingWordContrl::Camera() const {
    return uiCamera ? uiCamera : engine::Camera::Main();
}

void FightFloatingWordContrl::FloatingWords(const kestrix::data::Currency& currency, engine::Ref<TargetObject> target) {
    if (!target) return;
    const int type = static_cast<int>(currency.type());
    const engine::Ref<engine::Object> word = ObjectPool::GetInstance().GetObj(type, std::string(kCurrencyWord));
    const auto item = word ? word->GetComponent<TextItem>() : nullptr;
    if (!item) return;
    // The word is hidden while it is set up, because a pooled one may still carry the place and
    // text of its last use. Starting the float comes last, after the camera, size, text and
    // position are set.
    word->SetActive(false);
    word->GetTransform()->SetParent(GetTransform(), false);
    item->width = width;
    item->Height = height;
    item->mCamera = Camera();
    item->SetItemInfo(currency);
    const auto root = target->m_transArrowRoot ? target->m_transArrowRoot : target->m_trans;
    item->hitPos = root->Position();
    item->PalyFloatAni(type);
}

void FightFloatingWordContrl::FloatingWordsWithCombo(engine::Vec3 hitPos) {
    engine::Ref<ComboItem> tip;
    // Tips destroyed while they waited leave empty references, which are dropped here: from a
    // queue of one gone tip, A and B, this takes A and leaves B.
    while (!tip && !comboItemList.empty()) {
        tip = comboItemList.front();
        comboItemList.pop_front();
    }
    if (!tip) {
        tip = combo ? engine::Instantiate(combo, GetTransform())->GetComponent<ComboItem>() : nullptr;
        if (!tip) return;
        // A new tip gets its camera, size and owner once; a reused one keeps them and needs only
        // the new position.
        tip->GetObject()->SetActive(false);
        tip->mCamera = Camera();
        tip->width = width;
        tip->Height = height;
        tip->floatContrl = this;
    }
    tip->PalyFloatAni(hitPos);
}

// A tip must be given back once for each float: duplicates are not filtered, and a tip queued
// twice could be handed out while still in use.
void FightFloatingWordContrl::GiveBack(engine::Ref<ComboItem> item) {
    if (item) comboItemList.push_back(item);
}

void FightFloatingWordContrl::FloatingEnergon(engine::Ref<ShootView> shown, engine::Vec3 hitPos) {
    if (!shown || !shown->mMediator || !shown->mMediator->CurPlayer || !energon) return;
    const PlayerInfo& player = *shown->mMediator->CurPlayer;
    const kestrix::data::Level* row = kestrix::DataService::Instance().levels().Find(player.choosenFieldID);
    const int power = row ? row->crownpower() : 0;
    const auto bar = shown->ScoreBar();
    // Without a crown widget the energy would have nowhere to fly.
    const auto crown = bar ? bar->CrownAccess() : nullptr;
    // With power 5 and 2 energies landed, a combo of 3, 4 or 5 sends one item, while 2 or 6 sends
    // none. An unknown level has power 0 and so sends none. Energies still in flight are not
    // counted yet.
    if (!crown || crown->EnergyCount() >= player.combo || player.combo > power) return;

    const auto item = engine::Instantiate(energon, GetTransform());
    item->SetActive(false);
    // A point seen at the middle of the screen puts the item at (320, 40) on the canvas. It is
    // placed before it is shown, so it does not flash at the template's position.
    const ScenePointOnCanvas over{hitPos + kAbovePoint, Camera(), width, height, kBesideTip};
    item->GetTransform()->SetLocalPosition(over.Place(item->GetTransform()->LocalPosition()));
    item->SetActive(true);
    const auto clips = item->GetComponent<engine::ClipPlayer>();
    // If the clip cannot play, the hold lasts 0 seconds and the item flies off without a wait.
    const float seconds = clips && clips->Play(kEnergonClip) ? clips->Length(kEnergonClip) : 0;
    StartRoutine(HoldEnergon(crown, item->GetTransform(), over, seconds));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's locals would dangle after the first wait.
engine::Routine FightFloatingWordContrl::HoldEnergon(engine::Ref<CrownAccessInfo> crown,
                                                     engine::Ref<engine::Transform> item, ScenePointOnCanvas over,
                                                     float seconds) {
    co_await HoldOver(this, item, over, seconds);
    if (crown) crown->PlayFlyAnimation(item);
}

/*
 * Decides when to ask for a store rating, opens the prompt and records the answer. DoEvaluate
 * checks the saved settings against the highest stage, spawns the prefab and calls Show on its
 * component. Either button changes the settings first and then goes through Close, which saves
 * them, logs the answer and runs the caller's callback.
 */
#include "combat/menus/evaluate_controller.h"

#include <algorithm>
#include <array>

#include "data/profile/save_manager.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "framework/scene_tools/object_utils.h"
#include "services/ad_manager.h"
#include "services/contrast_test.h"
#include "services/gms_ext.h"
#include "ui/menus/rating.h"
#include "ui/widgets/rtl_text_fixer.h"

using kestrix::ContrastTest;

namespace {

constexpr std::array kPopUpLevels{6, 24, 49};
constexpr std::string_view kPrefabName = "UnPack/Dungeon/EvaluationOfPrompt";
constexpr std::string_view kLandscapePrefabName = "UnPack/DungeonPorTrait/EvaluationOfPrompt";
constexpr int kInvitationText = 20000;

GlobalConfig& Saved() {
    return SaveManager::Instance().globalConfig;
}

int MaxLevel() {
    return SaveManager::Instance().playerConfig.maxLevel;
}

}  // namespace

void EvaluateController::Describe(engine::Schema<EvaluateController>& schema) {
    schema.Field("inviteLanguage", &EvaluateController::inviteLanguage)
        .Field("btn_go", &EvaluateController::btn_go)
        .Field("btn_later", &EvaluateController::btn_later)
        .Field("mAni", &EvaluateController::mAni);
}

// A saved level of 0 leaves the whole list open: 24 is due, 25 is not. A positive one replaces the
// list, so with 24 saved, 6 is not due. Below 0 nothing is due.
bool EvaluateController::IsEvaluateLv(int stage) {
    const int due = Saved().alertEvaluateLv;
    if (due == 0) return std::ranges::count(kPopUpLevels, stage) > 0;
    return due > 0 && stage == due;
}

bool EvaluateController::DoEvaluate(OnClicked yes, OnClicked no) {
    if (Saved().isEvaluate || !IsEvaluateLv(MaxLevel())) return false;

    const bool buttonFire = ContrastTest::touchBtnShoot() || ContrastTest::hengTouchBtnShoot();
    const auto object = nudra::Utils::Spawn(buttonFire ? kLandscapePrefabName : kPrefabName);
    const auto prompt = object ? object->GetComponent<EvaluateController>() : nullptr;
    // False lets the caller carry on when the prefab or its component is missing; neither callback
    // is run then.
    if (!prompt) return false;

    prompt->Show(std::move(yes), std::move(no));
    return true;
}

void EvaluateController::OnCreate() {
    btn_go->onClick.Add(this, &EvaluateController::OnGo);
    btn_later->onClick.Add(this, &EvaluateController::OnLater);
}

void EvaluateController::Show(OnClicked yes, OnClicked no) {
    RtlTextFixer::FixText(*inviteLanguage, Global::GetLanguage(kInvitationText));
    clickYes = std::move(yes);
    clickNo = std::move(no);
    mAni->Play(UIManager::isHorizontalVersion ? "EvaluationOfpromptAniNew" : "EvaluationOfpromptAniNewVertical");
    kestrix::SetBannerVisibleIfReady(false);
}

void EvaluateController::OnGo() {
    Rating::OpenStorePage();
    // With this flag set, DoEvaluate returns at its first check.
    Saved().isEvaluate = true;
    Saved().alertEvaluateLv = 0;
    Close(true);
}

void EvaluateController::OnLater() {
    Saved().alertEvaluateLv = Rating::LevelAfter(kPopUpLevels, MaxLevel()).value_or(0);
    Close(false);
}

void EvaluateController::Close(bool wentToStore) {
    SaveManager::Instance().SaveGloableCfg();
    kestrix::GMSExt::LogReview(MaxLevel(), wentToStore);
    // The name answered refers to the member itself, so the callbacks may be cleared only after
    // the call has returned.
    if (const OnClicked& answered = wentToStore ? clickYes : clickNo) answered();

    engine::Destroy(GetObject());
    clickYes = clickNo = nullptr;
    kestrix::SetBannerVisibleIfReady(true);
}

/*
 * Loads the root panel of the chosen mode, ties it to the shooter and the UI camera, and walks the
 * player on through a combat stage. Both modes build the panel in the same way and announce
 * kShootReady only after its links are set, since that notification makes the mediator start the
 * view's loading. Combat also keeps the view, because the walk needs it for the fade to black. The
 * walk and its delayed fade are tweens owned by this component, so one cancel ends both.
 */
#include "gameplay/battle/shoot.h"

#include "data/loading/res_loader_mgr.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "framework/facade/app_facade.h"
#include "framework/scene_tools/anim_utility.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/shooter.h"

using engine::Ref;
using engine::Tween;

namespace {

constexpr std::string_view kWalkClip = "CameraMoveShakeAni";
constexpr float kWalkedBeforeFade = 2.0f / 3;

}  // namespace

void Shoot::Describe(engine::Schema<Shoot>& schema) {
    schema.Field("mTranShooter", &Shoot::mTranShooter)
        .Field("uiCamera", &Shoot::uiCamera)
        .Field("cameraAni", &Shoot::cameraAni)
        .Field("aniSpeed", &Shoot::aniSpeed)
        .Field("isPlayCameraAni", &Shoot::isPlayCameraAni);
}

void Shoot::Validate() const {
    // The null test has to stand first, because GetShooter reads through mTranShooter without a
    // check of its own.
    if (!mTranShooter || !GetShooter()) throw engine::ContentError("mTranShooter must name a node with a Shooter");
    if (!uiCamera) throw engine::ContentError("uiCamera is not set");
}

Ref<Shooter> Shoot::GetShooter() const {
    return mTranShooter->GetComponent<Shooter>();
}

bool Shoot::Init(GameType gameType) {
    ResLoaderMgr& loader = ResLoaderMgr::Instance();
    if (gameType == GameType::TargetPractice) return LoadFinished(loader.Load("UnPack/ShootRootPanel"));
    return PracticeTypeLoadFinished(loader.Load(UIManager::DungeonTemplate("PracticeShootRoot")));
}

bool Shoot::LoadFinished(Ref<engine::Object> prefab) {
    if (!CreatePanel(prefab)) return false;
    AppFacade::Instance().SendNotification(EventsEnum::kShootReady);
    return true;
}

bool Shoot::PracticeTypeLoadFinished(Ref<engine::Object> prefab) {
    praView = CreatePanel(prefab);
    // A view that is not for combat counts as a failed load: the reference is dropped again and no
    // notification goes out.
    if (!praView || !praView->IsCombat()) {
        praView = nullptr;
        return false;
    }
    praView->mShoot = this;
    AppFacade::Instance().SendNotification(EventsEnum::kShootReady);
    return true;
}

Ref<BaseShootView> Shoot::CreatePanel(Ref<engine::Object> prefab) {
    if (!prefab) return nullptr;
    const auto panel = engine::Instantiate(prefab);
    const auto view = panel->GetComponent<BaseShootView>();
    const auto canvas = panel->GetComponent<engine::Canvas>();
    if (!view || !view->mMediator || !canvas) return nullptr;

    canvas->SetPlaneDistance(1);
    canvas->SetWorldCamera(uiCamera);
    view->mTransShooter = mTranShooter;
    return view;
}

void Shoot::WalkToTheEndOfRoom(Ref<engine::Transform> endPos, float moveSpeed, std::function<void()> callBack) {
    // The callback is copied into both lambdas, since they run after this method has returned.
    // Without a combat view there is neither a fade nor a callback.
    const auto fadeOut = [this, callBack] {
        if (!praView) return;
        praView->TransitionFx(true, [this, callBack] {
            // Stops the last third of the walk, so that it can't pull the player on after the
            // callback has placed him elsewhere.
            Tween::Cancel(this);
            callBack();
        });
    };
    if (!endPos) return fadeOut();

    // The speed must be above zero. A way of 9 units at speed 3 takes 3 seconds, and the fade
    // begins after 2.
    const float seconds = engine::Distance(GetTransform()->Position(), endPos->Position()) / moveSpeed;
    Tween::Move(this, endPos->Position(), seconds);
    if (const auto arm = GetShooter()->armCtrl) arm->OnPlayerMove(aniSpeed);
    if (isPlayCameraAni && cameraAni) cameraAni->Play(kWalkClip);
    Tween::Delay(this, seconds * kWalkedBeforeFade, fadeOut);
}

// Undoes what the walk set going, the camera clip and the arm's sway, and puts the shooter back at
// its parent's origin.
void Shoot::OnMoveOver() {
    AnimUtility::Reset(cameraAni, kWalkClip);
    if (const auto arm = GetShooter()->armCtrl) arm->OnMoveOver();
    mTranShooter->SetLocalPosition({});
}

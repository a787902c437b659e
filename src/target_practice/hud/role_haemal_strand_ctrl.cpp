/*
 * Shows how much life a role target has left, in two parts. RoleHaemalStrandCtrl loads the strip
 * in Init, moves and turns it in each Update and passes hits on; HaemalStrandInfo sets up the
 * segments and plays the drain. Init has to come before the first hit, since without a loaded
 * strip hits and updates do nothing. The controller moves the strip's root, while showing and
 * hiding act on the root's first child, so a hidden strip still follows its target.
 */
#include "target_practice/hud/role_haemal_strand_ctrl.h"

#include "data/loading/res_loader_mgr.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/scene_tools/object_utils.h"
#include "framework/timers.h"

using engine::Ref;

namespace {

constexpr float kDrainSpeed = 0.18f;
constexpr float kDrainDelay = 0.5f, kDrainSeconds = 0.2f, kHideDelay = 0.5f;
/// The strip stands this far left of its mark and this far over the bone.
constexpr float kLeftOfMark = 0.5f, kOverBone = 2;
/// The camera whose way the strips face.
constexpr std::string_view kCameraObject = "Trackor";

}  // namespace

void HaemalStrandInfo::Describe(engine::Schema<HaemalStrandInfo>& schema) {
    schema.Field("mTrans", &HaemalStrandInfo::mTrans)
        .Field("mContentBG", &HaemalStrandInfo::mContentBG)
        .Field("itemRect", &HaemalStrandInfo::itemRect)
        .Field("spacing", &HaemalStrandInfo::spacing)
        .Field("goFX", &HaemalStrandInfo::goFX)
        .Field("shield", &HaemalStrandInfo::shield)
        .Field("ani", &HaemalStrandInfo::ani);
}

void HaemalStrandInfo::Validate() const {
    if (!mContentBG) throw engine::ContentError("mContentBG is not set");
    // OnBeingHit reaches for the image on a segment's first child without testing it and relies on
    // this check.
    for (const auto& segment : mTrans) {
        if (!segment || segment->ChildCount() == 0 || !segment->Child(0)->GetComponent<engine::Image>()) {
            throw engine::ContentError("each of mTrans needs a first child with an image");
        }
    }
}

// A life of 4 gives three segments and, at the default spacing of 16, a background 48 wider.
void HaemalStrandInfo::OnInit(int life) {
    currHP = life - 1;
    OnInitHaemalStrand(life - 1);
    GetObject()->SetActive(false);
}

void HaemalStrandInfo::OnInitHaemalStrand(int count) {
    for (int index = 0; index < std::ssize(mTrans) && index < count; ++index) {
        mTrans[index]->GetObject()->SetActive(true);
    }
    const engine::Vec2 size = mContentBG->Size();
    // The width is added to the present size, so a second call on the same strip would widen it
    // again.
    mContentBG->SetSize({size.x + spacing * static_cast<float>(count), size.y});
}

void HaemalStrandInfo::OnBeingHit(int mCurrHp) {
    if (mCurrHp <= 0) return;
    GetObject()->SetActive(true);
    // A life beyond the segments that the template carries has none to drain.
    if (mCurrHp > std::ssize(mTrans)) return;
    // With a life of 4, the first hit leaves 3 and drains mTrans[2]; the hit that leaves 1 drains
    // mTrans[0] and then breaks the shield.
    const Ref<engine::Image> fill = mTrans[mCurrHp - 1]->Child(0)->GetComponent<engine::Image>();
    const float from = fill->FillAmount();
    if (ani && ani->Play(kDrainClip)) {
        if (engine::ClipState* state = ani->State(kDrainClip)) state->speed = kDrainSpeed;
    }
    // The drain starts half a second after the hit and takes 0.2 seconds, so the shield breaks at
    // 0.7 and the strip hides at 1.2. The fill is tested at each step, as it may be gone by then.
    engine::Tween::Delay(this, kDrainDelay, [this, fill, from, mCurrHp] {
        engine::Tween::Value(this, from, 0, kDrainSeconds, [fill](float amount) {
            if (fill) fill->SetFillAmount(amount);
        }).OnComplete([this, mCurrHp] {
            if (mCurrHp == 1) BreakShield();
        });
    });
}

void HaemalStrandInfo::BreakShield() {
    const Ref<engine::Object> effect =
        goFX && shield ? engine::Instantiate(goFX, shield->Position(), engine::Quat{}) : nullptr;
    if (!effect) {
        engine::Log::Error("FX IS NULL");
        return;
    }
    nudra::Utils::PlayEffect(effect, shield->Position());
    kestrix::Game::DelayedCall(
        this, [this] { GetObject()->SetActive(false); }, kHideDelay);
}

void RoleHaemalStrandCtrl::Describe(engine::Schema<RoleHaemalStrandCtrl>& schema) {
    schema.Field("haemalStrandPos", &RoleHaemalStrandCtrl::haemalStrandPos)
        .Field("bonePoint", &RoleHaemalStrandCtrl::bonePoint);
}

void RoleHaemalStrandCtrl::Init(int life) {
    hPTrans = LoadHaemalStrand(std::string(kStripTemplate));
    if (hPTrans && hPTrans->ChildCount() > 0) {
        // The template must carry its HaemalStrandInfo on the first child of its root, not on the
        // root itself.
        haemalStrandInfo = hPTrans->Child(0)->GetComponent<HaemalStrandInfo>();
        if (haemalStrandInfo) haemalStrandInfo->OnInit(life);
    }
    if (const Ref<engine::Object> tracker = engine::FindObject(kCameraObject)) {
        mCamera = tracker->GetComponentInChildren<engine::Camera>(true);
    }
}

Ref<engine::Transform> RoleHaemalStrandCtrl::LoadHaemalStrand(const std::string& path) {
    const Ref<engine::Object> original = QV::Loader::ResLoaderMgr::Instance().Load(path, QV::Loader::kPackaged);
    const Ref<engine::Object> strip = original ? engine::Instantiate(original) : nullptr;
    return strip ? strip->GetTransform() : nullptr;
}

void RoleHaemalStrandCtrl::OnBeingHit(int mCurrHp) {
    if (haemalStrandInfo) haemalStrandInfo->OnBeingHit(mCurrHp);
}

Ref<engine::Camera> RoleHaemalStrandCtrl::FacedCamera() const {
    // Covers a scene without the tracker object as well as a tracker that has no camera.
    return mCamera ? mCamera : engine::Camera::Main();
}

void RoleHaemalStrandCtrl::Update() {
    if (!hPTrans || !haemalStrandPos || !bonePoint) return;
    const engine::Vec3 mark = haemalStrandPos->Position();
    // Two anchors make up the position: x and z come from the mark, the height from the bone. A
    // bone at height 1.5 puts the strip at 3.5. The shift to the left is along the world's x axis,
    // whichever way the camera looks.
    hPTrans->SetPosition({mark.x - kLeftOfMark, bonePoint->Position().y + kOverBone, mark.z});
    if (const Ref<engine::Camera> camera = FacedCamera()) hPTrans->SetRotation(camera->GetTransform()->Rotation());
}

void RoleHaemalStrandCtrl::OnDisable() {
    // Hiding is not final: the next hit that leaves some life shows the strip again.
    if (haemalStrandInfo) haemalStrandInfo->GetObject()->SetActive(false);
}

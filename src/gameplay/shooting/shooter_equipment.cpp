// Loading and mounting the arm, the bow, the crosshair and the projectile. They may arrive in any order.

#include "data/data_service.h"
#include "data/loading/equip_prefab_loader.h"
#include "data/records/GamePredata.pb.h"
#include "data/records/table_rows.h"
#include "engine/scene/scene.h"
#include "framework/core.h"
#include "framework/scene_tools/scene_utils.h"
#include "gameplay/battle/shadow_projector.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/aim_controller.h"
#include "gameplay/shooting/archery_adapter.h"
#include "gameplay/shooting/arrow_manager.h"
#include "gameplay/shooting/arrow_object.h"
#include "gameplay/shooting/bow.h"
#include "gameplay/shooting/crosshair_object.h"
#include "gameplay/shooting/shooter.h"

using namespace engine;

namespace {

// Puts the weapon together from parts that load independently. Each Loaded method stores its part,
// looks up the node on which the next part hangs, tries the mounts it can complete and reports its
// own load status. MountBow and MountArrow do nothing until both of their sides exist, so
// whichever part comes last completes the joint. The arm and the bow may be reused objects, which
// go through the same Loaded methods without a load.
constexpr Vec3 kBowRotation{0, -90, -90};
constexpr Vec3 kCrosshairRotation{0, 180, 0};
constexpr float kCrosshairScale = 0.5f;

// A layer belongs to a single object, so the whole subtree is walked. Parts that hang below at the
// time are changed too, which makes the order of calls matter.
void setSpecLayer(const Object& go, std::string_view layer_name) {
    const int layer = Layers::Index(layer_name);
    for (const Ref<Object>& node : go.Subtree()) node->SetLayer(layer);
}

// The false keeps the local values through the change of parent; position and rotation are then
// overwritten, and the scale stays the model's own.
void Mount(Transform& node, Ref<Transform> mount, Vec3 rotation) {
    node.SetParent(mount, false);
    node.SetLocalPosition(kZero);
    node.SetLocalEuler(rotation);
}

void LoadModel(const std::string& name, EquipType type, Ref<Transform> parent, EquipPrefabLoader::OnLoaded loaded) {
    EquipPrefabLoader loader;
    loader.init(name, Core::hardware, type);
    loader.LoadAsync(parent, std::move(loaded));
}

// The row is filled in here, and the node names have to match those in the projectile's model.
ProArrowCfg ProjectileRow() {
    ProArrowCfg row;
    row.ID = 100;
    row.ResourceName = "Arrow";
    row.SkinName = "none";
    row.HeadNodeName = "bone_jiantou";
    row.HeadTailName = "tail_jiantou";
    row.CenterNodeName = "jian";
    return row;
}

}  // namespace

void Shooter::LoadArm() {
    if (StaticObjectManager::activeReused(EquipType::Arm)) {
        // A reused arm has to be attached by hand, while the loader is given the parent.
        SceneUtils::AddChild(StaticObjectManager::goArm, aimCtrl->GetTransform());
        ArmLoaded(StaticObjectManager::goArm);
    } else {
        LoadModel("Arm", EquipType::Arm, aimCtrl->GetTransform(), WhileAlive(&Shooter::ArmLoaded));
    }
}

void Shooter::ArmLoaded(Ref<Object> obj) {
    setSpecLayer(*obj, "Arm");
    // Has to be set before MountBow, which gives up without it. A bow that came first is mounted
    // now.
    m_transBowPos = SceneUtils::FindChild(obj->GetTransform(), "weapon_mount");
    MountBow();
    Set_Load_Status(Shoot_Res_Status::Arm_Loaded);
}

void Shooter::LoadBow() {
    if (StaticObjectManager::activeReused(EquipType::Bow)) {
        BowLoaded(StaticObjectManager::goBow);
    } else {
        // The mount is still null if the arm has not arrived; ArmLoaded then mounts the bow later.
        LoadModel("Bow", EquipType::Bow, m_transBowPos, WhileAlive(&Shooter::BowLoaded));
    }
}

void Shooter::BowLoaded(Ref<Object> obj) {
    bowCtrl = obj->GetOrAddComponent<Bow>();
    bowCtrl->mTransCrossHair = m_transCrosshairPos;
    m_transArrowPos = SceneUtils::FindChild(obj->GetTransform(), "arrow_root");
    // Comes before MountArrow, which gives the projectile its own layer. The other way round, the
    // projectile would end up in "Arm" with the rest of the subtree.
    setSpecLayer(*obj, "Arm");
    MountBow();
    MountArrow();
    if (Go_Crosshair) {
        Go_Crosshair->GetTransform()->SetLocalScale(kOne * kCrosshairScale);
        Go_Crosshair->GetTransform()->SetLocalEuler(kCrosshairRotation);
    }

    const auto& tuning = *kestrix::DataService::Instance().gamePredata();
    const auto& pitch = tuning.camerahorizontalfreerange();
    const auto& yaw = tuning.cameraverticalfreerange();
    // The range named horizontal fills the first pair of limits and the vertical one the second.
    // The order matters, as all four are plain numbers.
    aimCtrl->Init(pitch.min(), pitch.max(), yaw.min(), yaw.max(), mCurPlayer);
    Set_Load_Status(Shoot_Res_Status::Bow_Loaded);
}

void Shooter::MountBow() {
    if (bowCtrl && m_transBowPos) Mount(*bowCtrl->GetTransform(), m_transBowPos, kBowRotation);
}

void Shooter::LoadCrosshair() {
    // There is nothing to wait for: the shared crosshair is taken as it is.
    CrosshairLoaded(StaticObjectManager::goCrossHair);
}

void Shooter::CrosshairLoaded(Ref<Object> crosshair) {
    // Without a crosshair the load status stays unset.
    if (!crosshair) return;

    Go_Crosshair = crosshair;
    if (m_transCrosshairPos) {
        SceneUtils::AddChild(crosshair, m_transCrosshairPos);
        StaticObjectManager::UpdateCrosshairPos(crosshair->GetTransform());
    }
    crosshairCtrl = crosshair->GetComponent<CrosshairObject>();
    InitCrosshairState();
    m_transScopePos = SceneUtils::FindChild(crosshair->GetTransform(), "cross_center");
    // The crosshair itself serves as the scope point if it has no such node. Machine guns need
    // one: MachinegunMayFire refuses while this is null.
    if (!m_transScopePos) m_transScopePos = crosshair->GetTransform();
    Set_Load_Status(Shoot_Res_Status::Crosshair_Loaded);
}

void Shooter::LoadArrow(int totalArrows) {
    // The manager has to exist first, because getNewArrow returns silently without it.
    arrowManager = ArrowManager::getInstance(ProjectileRow(), totalArrows);
    getNewArrow();
}

// Runs for each projectile fetched, not only the first. A null one is passed over by MountArrow
// and by the shadow lookup.
void Shooter::ArrowLoaded(Ref<ArrowObject> arrow) {
    loadedArrow = arrow;
    MountArrow();
    if (const Ref<ArcheryAdapter> archery = engine::FindComponent<ArcheryAdapter>(); archery && aimCtrl) {
        archery->StartRoutine(archery->LoadBullet(aimCtrl->GetTransform()));
    }
    arrowFxMgr->preLoadWhenArrowOK();
    if (const auto shadow = arrow ? arrow->GetObject()->GetComponentInChildren<ShadowProjector>(true) : nullptr) {
        shadow->trackMoving();
    }
    Set_Load_Status(Shoot_Res_Status::Arrow_Loaded);
}

// A projectile whose shot is open is left to its flight.
void Shooter::MountArrow() {
    const Ref<ArrowObject> arrow = WaitingArrow();
    if (!arrow || !bowCtrl) return;

    // The bow learns of its projectile even when there is no node to mount it on.
    bowCtrl->arrowObj = arrow;
    if (!m_transArrowPos) return;
    Mount(*arrow->GetTransform(), m_transArrowPos, ArrowObject::DISPLAY_ROT);
    setSpecLayer(*arrow->GetObject(), "Arrow");
}

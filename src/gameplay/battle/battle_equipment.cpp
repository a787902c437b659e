/*
 * Loads the arm, bow and weapon of a battle, hangs them under the shooter's aim, and carries the
 * kept ones from one battle to the next. The load steps put their results in references the caller
 * hands over, and the arm and bow land in `StaticObjectManager`, which parks them when a battle
 * ends and shows them again later. A weapon swap runs through the same steps of creating, holding
 * and binding, then records the crosshair placement and applies it. That placement travels through
 * the shared tuning record, so it must be written before it is read.
 */
#include "gameplay/battle/battle_equipment.h"

#include <stdexcept>

#include "data/config_proxies.h"
#include "data/data_service.h"
#include "data/loading/equip_prefab_loader.h"
#include "data/records/GamePredata.pb.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/core.h"
#include "framework/scene_tools/scene_utils.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/aim_controller.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/arrow_manager.h"
#include "gameplay/shooting/arrow_object.h"
#include "gameplay/shooting/crosshair_object.h"
#include "gameplay/shooting/shooter.h"
#include "services/contrast_test.h"

using engine::Object;
using engine::Ref;
using engine::Transform;
using engine::Vec3;
using kestrix::DataService;

namespace {

constexpr int kArmId = 1;
constexpr int kBowId = 100;
// Relative to the aim node. `SwapWeapon` ends its rising tween on the same value, so a swapped
// weapon comes to rest exactly where a loaded one hangs.
constexpr Vec3 kPracticeHold{0, -8.5f, 1.6f};
constexpr float kPracticeScale = 5;
/// A weapon that is swapped sinks to this height in the world, and the new one rises from it.
constexpr float kSwapDepth = -10;
// Length of each half of a swap: the old weapon takes 0.3 s to sink and the new one another 0.3 s
// to rise.
constexpr float kSwapSeconds = 0.3f;

Vec3 ToVec3(const kestrix::data::Vector3& record) {
    return {record.x(), record.y(), record.z()};
}

void Store(Vec3 vector, kestrix::data::Vector3& record) {
    record.set_x(vector.x);
    record.set_y(vector.y);
    record.set_z(vector.z);
}

std::runtime_error Missing(const std::string& path) {
    return std::runtime_error("there is no template " + path);
}

// Throws on an unknown id, so callers get a name from an existing row or no name at all.
template <class Table>
std::string ResourceNameOf(int id) {
    const auto row = StaticObjectManager::Proxy<Table>()->get(id);
    if (!row) throw std::runtime_error(fmt::format("{} has no row {}", engine::TypeName(typeid(Table)), id));
    return row->ResourceName;
}

// The parent is set first, because position, angles and scale are all local to the aim node.
void Hold(const Shooter& shooter, const ArmController& weapon, Vec3 position, Vec3 degrees, float scale) {
    const Ref<Transform> node = weapon.GetTransform();
    node->SetParent(shooter.aimCtrl->GetTransform());
    node->SetLocalPosition(position);
    node->SetLocalEuler(degrees);
    node->SetLocalScale(engine::kOne * scale);
}

/// Takes a kept object out of its scene, to wait hidden for the next battle.
void Park(Ref<Object> kept) {
    // A battle may end without an arm or a bow having been kept; there is nothing to park then.
    if (!kept) return;
    kept->GetTransform()->SetParent(nullptr);
    kept->GetTransform()->ResetLocal();
    kept->SurviveLoads();
    kept->SetActive(false);
}

// Collects the nodes before destroying them, so the search does not run over a hierarchy that is
// changing.
void DestroyArrowsOn(Ref<Object> bow) {
    std::vector<Ref<Transform>> arrows;
    SceneUtils::FindChilds(bow->GetTransform(), "Arrow", arrows);
    for (const Ref<Transform>& node : arrows) {
        if (const auto arrow = node->GetComponent<ArrowObject>()) arrow->bRef = false;
        engine::Destroy(node->GetObject());
    }
}

// Keeps x and z, so a swapped weapon moves straight up or down in the world.
Vec3 AtSwapDepth(Vec3 position) {
    return {position.x, kSwapDepth, position.z};
}

}  // namespace

namespace BattleEquipment {

// `path` is taken by value because it is still needed for the error after the routine has been
// suspended. `prefab` is written only on resuming, so the caller's variable must outlive the wait;
// when the template is missing it stays as it was and the routine throws.
engine::Routine Fetch(std::string path, Ref<Object>& prefab) {
    const auto request = engine::Resources::LoadAsync<engine::Template>(path);
    co_await request;
    if (!request.Result()) throw Missing(path);
    prefab = request.Result()->Root();
}

// The callback holds `kept` by reference, so it must name storage that outlives the load, as the
// static members passed by `RequestArmAndBow` do.
void Request(EquipType type, const std::string& name, Ref<Object>& kept) {
    if (kept) return;
    const std::string path = IEquipPath::pathGenerator(type).assetPath(name);
    // Checks the template up front, so a wrong name throws to the caller here and not in the later
    // load.
    if (!engine::LoadTemplate(path)) throw Missing(path);

    EquipPrefabLoader loader;
    loader.init(name, Core::hardware, type);
    loader.LoadAsync(nullptr, [&kept](Ref<Object> instance) {
        kept = instance;
        kept->SurviveLoads();
    });
}

void RequestArmAndBow() {
    Request(EquipType::Arm, ResourceNameOf<QV::Data::ArmCfgProxy>(kArmId), StaticObjectManager::goArm);
    Request(EquipType::Bow, ResourceNameOf<QV::Data::BowCfgProxy>(kBowId), StaticObjectManager::goBow);
}

// Copies through the component, which hands back the controller of the new instance directly.
// `prefab` must not be empty.
Ref<ArmController> CreateWeapon(Ref<Object> prefab) {
    const auto weapon = prefab->GetComponent<ArmController>();
    if (!weapon) throw std::runtime_error(prefab->Name() + " has no ArmController");
    return engine::Instantiate(weapon);
}

// Links both ways, since the shooter and the weapon each reach the other. `hasScope` belongs to
// the class and not to one weapon, so a new weapon takes over the current scope setting.
void Bind(Ref<Shooter> shooter, Ref<ArmController> weapon) {
    shooter->armCtrl = weapon;
    weapon->mShooter = shooter;
    weapon->SetScopeVisible(ArmController::hasScope);
}

void HoldForPractice(const Shooter& shooter, const ArmController& weapon) {
    Hold(shooter, weapon, kPracticeHold, {}, kPracticeScale);
}

// The row holds two placements, one for each outcome of the fire-button test; position, angles and
// scale must come from the same set.
void HoldForCombat(const Shooter& shooter, const ArmController& weapon, int weaponId) {
    const kestrix::data::WeaponParameters& row = DataService::Instance().weaponsParameters().At(weaponId);
    if (kestrix::ContrastTest::hengTouchBtnShoot()) {
        Hold(shooter, weapon, ToVec3(row.horposition()), ToVec3(row.horrotation()), row.horscale());
    } else {
        Hold(shooter, weapon, ToVec3(row.verposition()), ToVec3(row.verrotation()), row.verscale());
    }
}

// Overwrites the one shared placement, so the weapon recorded last decides where the crosshair
// goes.
void RecordCrosshairPlacement(const ArmController& weapon) {
    const auto tuning = DataService::Instance().gamePredata();
    kestrix::data::Transform& placement = *tuning->mutable_crosshairtrans();
    Store(weapon.crosshairPosition, *placement.mutable_position());
    Store(weapon.crosshairRotation, *placement.mutable_rotation());
    Store(weapon.crosshairScale, *placement.mutable_scale());
}

}  // namespace BattleEquipment

// Tells whether a kept object was there to show; on false the caller has to load one. Arrows are
// not kept, and each type other than `Arm` and `Arrow` is answered with the bow.
bool StaticObjectManager::activeReused(EquipType type) {
    if (type == EquipType::Arrow) return false;

    const Ref<Object> kept = type == EquipType::Arm ? goArm : goBow;
    if (kept) kept->SetActive(true);
    return static_cast<bool>(kept);
}

void StaticObjectManager::safeReuse() {
    // Done before the bow is parked, or its leftover arrows would come back with it in the next
    // battle.
    if (goBow) DestroyArrowsOn(goBow);
    Park(goBow);
    Park(goArm);
    ArrowManager::clearInstance();
    // A swap that is cut off midway does not reach its own reset, and the flag left set would
    // refuse each later swap.
    isSwaping = false;
}

void StaticObjectManager::UpdateCrosshairPos(Ref<Transform> crosshairTrans) {
    const auto tuning = DataService::Instance().gamePredata();
    const kestrix::data::Transform& placement = tuning->crosshairtrans();
    crosshairTrans->SetLocalPosition(ToVec3(placement.position()));
    crosshairTrans->SetLocalEuler(ToVec3(placement.rotation()));
    crosshairTrans->SetLocalScale(ToVec3(placement.scale()));
}

// Sinks the old weapon, puts the new one in its place below and lets it rise. The callback gets
// false, and nothing changes, when a swap is already under way or the shooter or template is
// missing.
engine::Routine StaticObjectManager::SwapWeapon(int weaponId, std::function<void(bool)> callback) {
    const Ref<Shooter> shooter = engine::FindComponent<Shooter>();
    const Ref<Object> prefab = engine::LoadTemplate(ArmController::GetWeaponSrc(weaponId));
    if (!prefab) engine::Log::Error("weapon {} has no template to swap in", weaponId);
    if (isSwaping || !shooter || !prefab) {
        if (callback) callback(false);
        co_return;
    }

    // Set before the first wait, so that a second call during the sinking is turned away.
    isSwaping = true;
    const Ref<Object> old = shooter->armCtrl->GetObject();
    co_await engine::Tween::Move(old, AtSwapDepth(old->GetTransform()->Position()), kSwapSeconds);
    // The routine does not wait again between here and `Bind`, so it is never suspended while
    // `armCtrl` still refers to the destroyed weapon.
    engine::DestroyNow(old);

    const Ref<ArmController> weapon = BattleEquipment::CreateWeapon(prefab);
    BattleEquipment::HoldForPractice(*shooter, *weapon);
    const Ref<Transform> node = weapon->GetTransform();
    // The weapon is already held in place, which gives the x and z to drop from. The tween back up
    // is not awaited, so the binding below and `callback(true)` happen while it is still rising.
    node->SetPosition(AtSwapDepth(node->Position()));
    engine::Tween::MoveLocal(node, kPracticeHold, kSwapSeconds);

    BattleEquipment::Bind(shooter, weapon);
    // Has to precede `UpdateCrosshairPos`, which would otherwise apply the old weapon's placement.
    BattleEquipment::RecordCrosshairPlacement(*weapon);
    weapon->LoadMuzzleEffect(weaponId);
    shooter->InitCrosshairState();
    if (const auto crosshair = shooter->aimCtrl->GetComponentInChildren<CrosshairObject>(true)) {
        UpdateCrosshairPos(crosshair->GetTransform());
    }
    shooter->mCurPlayer->SetWeapon(&DataService::Instance().weapons().At(weaponId));
    // Raised after `SetWeapon`, so that listeners find the new weapon on the player.
    weaponSwapped(*shooter->mCurPlayer);

    isSwaping = false;
    if (callback) callback(true);
}

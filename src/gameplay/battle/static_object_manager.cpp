/*
 * Builds a battle step by step in coroutines: the field first, then the arm, bow and weapon, then
 * the shoot scene, whose `Shoot` is started last. Combat takes its rooms from `StageRooms`, while
 * target practice takes its placement from a level row. The steps share the static `go...`
 * references and `lastingField`, the record that lets a field be reused by the next battle.
 * Failures are thrown as exceptions, which `AbandonOnFailure` turns into one call of `Abandon`.
 * Leaving a battle either keeps the field for reuse (`HideFieldInMenus`) or gives it up
 * (`safeFree`).
 */
#include "gameplay/battle/static_object_manager.h"

#include <memory>
#include <stdexcept>

#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/battle_enums.h"
#include "data/profile/player.h"
#include "data/records/Levels.pb.h"
#include "data/records/Weapons.pb.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "framework/coroutine_provider.h"
#include "framework/facade/app_facade.h"
#include "framework/prvent_multiple_call.h"
#include "framework/scene_name.h"
#include "framework/scene_tools/scene_utils.h"
#include "framework/state_dispatchers.h"
#include "gameplay/battle/battle_equipment.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/shoot.h"
#include "gameplay/battle/stage_rooms.h"
#include "gameplay/battle/stage_warm_up.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/shooter.h"
#include "services/contrast_test.h"
#include "services/gms_ext.h"

using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Vec3;
using kestrix::DataService;
using Loader = StaticObjectManager;
using LoadMethod = StaticObjectManager::LoadMethod;
namespace data = kestrix::data;

namespace {

constexpr char kCombatField[] = "Bake_cs";
constexpr char kShootScene[] = "UnPack/ShootScene";
constexpr char kButtonShootScene[] = "UnPack/ShootScene_BtnShoot";
constexpr int kLoanShotgun = 23;
/// Where the player stands on the rampart of a stage of unlimited firepower.
constexpr Vec3 kRampartPosition{0, 10.67f, -18.47f};

/// The share of the loading bar that the field takes, and a value past the bar's end.
constexpr float kFieldShare = 0.5f;
constexpr float kAllLoaded = 2;

/// The field that outlasts scene loads, whether `goField` still names it or not.
struct {
    Ref<Object> object;
    // The plain name that `ProvideField` compares with, not the object's name: a template field,
    // for one, is named "UnPack/" plus this.
    std::string resource;
} lastingField;

struct PracticeLoad {
    LoadMethod method;
    std::string field;
    std::string weaponSrc;
    int weaponId;
    std::string crosshair;
    // Borrowed, so it must stay valid until the load has placed the shoot scene.
    const data::Level* level;
};

void SetLoadingScreen(std::string_view type) {
    AppFacade::Instance().SendNotification(EventsEnum::kLoading, std::string("mute"), type);
}

void ReportProgress(float progress) {
    AppFacade::Instance().SendNotification(EventsEnum::kLoadProgress, progress);
}

// Makes a field that outlasts scene loads and records it in `lastingField`. The prefab is checked
// first, so a failed load leaves `goField` and the record untouched.
void KeepField(Ref<Object> prefab, const std::string& objectName, const std::string& resource) {
    if (!prefab) throw std::runtime_error("there is no field " + resource);
    Loader::goField = engine::Instantiate(prefab);
    Loader::goField->SetName(objectName);
    Loader::goField->SurviveLoads();
    lastingField = {Loader::goField, resource};
    ReportProgress(kFieldShare);
}

Routine LoadFieldTemplate(std::string name) {
    Ref<Object> prefab;
    ReportProgress(0);
    co_await BattleEquipment::Fetch("UnPack/" + name, prefab);
    KeepField(prefab, "UnPack/" + name, name);
}

Routine LoadFieldBundle(std::string name) {
    const std::string bundle = "BG/" + name;
    const std::vector<std::string> assets{SceneUtils::findAssetName(bundle).value_or("")};
    // Shared with the callback, so the storage still exists if the load calls back after this
    // routine is gone.
    const auto loaded = std::make_shared<std::vector<Ref<Object>>>();
    const auto load = ResLoaderMgr::Instance().LoadAssetsAsync(
        bundle, assets, [loaded](std::vector<Ref<Object>> prefabs, const std::string&) { *loaded = prefabs; });
    co_await load;
    // An empty result becomes null here, which makes `KeepField` throw.
    KeepField(loaded->empty() ? nullptr : loaded->front(), SceneUtils::getAssetName(bundle), name);
}

// The scene's own progress is scaled to the field's share of the bar, so a scene that is half
// loaded reports 0.25.
Routine LoadFieldScene(std::string name, bool withProgress) {
    const engine::SceneLoad load = engine::Scenes::Load(name);
    while (!load.Done()) {
        if (withProgress) ReportProgress(load.Progress() * kFieldShare);
        co_await engine::NextStep();
    }
    if (load.Failed()) throw std::runtime_error("there is no field " + name);
    // The object belongs to the loaded scene and is not recorded in `lastingField`, so
    // `ProvideField` does not take it for a kept field and loads the scene again next time.
    Loader::goField = engine::FindObject("GoField");
}

Routine LoadField(LoadMethod method, std::string name, float screenSeconds, bool withProgress) {
    SetLoadingScreen("in");
    co_await engine::Seconds(screenSeconds);

    // The old field goes only after the wait, once the loading screen has had its time to appear,
    // and before the new one is made, so that the two do not stand together.
    engine::Destroy(lastingField.object);
    // Whatever is neither a prefab nor a bundle is loaded as a scene. That includes a number from
    // the table that matches no `LoadMethod`.
    if (method == LoadMethod::Prefab) {
        co_await LoadFieldTemplate(name);
    } else if (method == LoadMethod::AssetBundle) {
        co_await LoadFieldBundle(name);
    } else {
        co_await LoadFieldScene(name, withProgress);
    }
}

Routine ProvideField(LoadMethod method, std::string name) {
    // All three conditions matter: `safeFree` clears `goField` to rule out reuse, in combat
    // `goField` may name a room's own object, and the kept field may be a different one from the
    // one asked for.
    const bool kept = Loader::goField && Loader::goField == lastingField.object && lastingField.resource == name;
    Loader::cacheStatus = kept ? Loader::CacheStatus::Cached : Loader::CacheStatus::Create;
    if (kept) {
        // `HideFieldInMenus` leaves a kept field inactive, so it has to be shown again.
        Loader::goField->SetActive(true);
    } else {
        co_await Loader::PreLoadField(method, name);
    }
}

Ref<Shoot> PlaceShootScene(Ref<Object> prefab, Vec3 position, Vec3 degrees) {
    return engine::Instantiate(prefab, position, engine::Quat::Euler(degrees))->GetComponent<Shoot>();
}

// Turns the false result of `Init` into an exception, so that it ends in `Abandon` like the other
// failures.
void StartBattle(Shoot& shoot, GameType gameType) {
    if (!shoot.Init(gameType)) throw std::runtime_error("the battle's root panel is missing");
}

/// So that a battle that would fail half built does not begin to load.
const ProFieldShapeDataCfg& RequireFieldRows(int fieldId) {
    DataService& tables = DataService::Instance();
    if (!tables.GetChallengeDataByFieldId(fieldId)) {
        throw std::runtime_error(fmt::format("field {} has no challenge row", fieldId));
    }
    // The lookup goes through two tables: the field's row gives the shape's id, and that id gives
    // the shape's row.
    return tables.fieldShapeCfgs().At(tables.fieldDataCfgs().At(fieldId).FieldShapeID);
}

/// The load of a combat stage, whatever its name says.
Routine LoadFieldBeforeJumpSceneForPractice(int stageId) {
    StageRooms& rooms = StageRooms::Required();
    const ProFieldShapeDataCfg& shape = RequireFieldRows(stageId);
    const int weaponId = PlayerInfo::StageWeaponId(stageId);
    // This and the checks above stand before the first `co_await`, so a stage without rooms fails
    // before the loading screen opens or the old field is destroyed.
    if (!rooms.HasCurrentRoom()) throw std::runtime_error(fmt::format("stage {} has no rooms", stageId));
    kestrix::GMSExt::LogWeaponUse(weaponId);

    co_await ProvideField(LoadMethod::BakedScene, kCombatField);
    // Begins after the field's scene has loaded, because what the warm-up holds lasts only as long
    // as the active scene.
    StageWarmUp::Begin(shape.EnvSoundName);
    // Not awaited: the arm and bow load alongside the weapon and the first room, and the loop
    // further down waits until both have arrived.
    BattleEquipment::RequestArmAndBow();
    Ref<Object> prefab;
    co_await BattleEquipment::Fetch(ArmController::GetWeaponSrc(weaponId), prefab);
    const Ref<ArmController> weapon = BattleEquipment::CreateWeapon(prefab);

    co_await rooms.LoadFirstRoom();
    // The end of `LoadFirstRoom` does not prove that a room stands, so that is asked separately.
    if (!rooms.RoomLoaded()) throw std::runtime_error("the first room cannot be loaded");
    weapon->LoadMuzzleEffect(weaponId);
    while (!Loader::goArm || !Loader::goBow) co_await engine::NextStep();

    const std::string shootScene = kestrix::ContrastTest::hengTouchBtnShoot() ? kButtonShootScene : kShootScene;
    co_await BattleEquipment::Fetch(shootScene, prefab);
    const Ref<Shoot> shoot = rooms.IsUnlimitedFirepower() ? PlaceShootScene(prefab, kRampartPosition, {})
                                                          : PlaceShootScene(prefab, Shoot::kStand, Shoot::kTilt);
    BattleEquipment::Bind(shoot->GetShooter(), weapon);
    StartBattle(*shoot, GameType::ActualCombat);
    BattleEquipment::HoldForCombat(*shoot->GetShooter(), *weapon, weaponId);
    SetLoadingScreen("out");
}

}  // namespace

int StaticObjectManager::PracticeWeapon(data::WeaponType type) {
    const auto& weapons = DataService::Instance().weapons();
    // The loan needs a row in the weapon table as well. Without one, a player who does not own the
    // shotgun falls through to the choices below.
    if (type == data::Shotgun && !Player::instance().IsWeaponOwn(kLoanShotgun) && weapons.Contains(kLoanShotgun)) {
        return kLoanShotgun;
    }
    // The id in use counts only if the table has it; otherwise the search by type decides.
    if (const int inUse = Player::instance().GetWeaponInUse(type); weapons.Contains(inUse)) return inUse;

    for (const auto& [id, weapon] : weapons) {
        if (weapon->weapontype() == type) return id;
    }
    throw std::runtime_error("there is no weapon of the type " + data::WeaponType_Name(type));
}

namespace {

std::string CrosshairFor(data::WeaponType type) {
    if (type == data::Shotgun) return "CrosshairShotgun";
    return type == data::Machinegun ? "Crosshair_SubmachineGun" : "Crosshair";
}

/// The load of a target-practice level.
Routine LoadFieldBeforeJumpScene(PracticeLoad load) {
    // Read before the field loads, since a baked scene may change the active scene, and
    // `JumpToScene` below needs both names.
    const std::string startScene = engine::Scenes::ActiveName();
    Loader::practiceWeaponId = load.weaponId;

    co_await ProvideField(load.method, load.field);
    BattleEquipment::RequestArmAndBow();
    Ref<Object> prefab;
    co_await BattleEquipment::Fetch(load.weaponSrc, prefab);
    const Ref<ArmController> weapon = BattleEquipment::CreateWeapon(prefab);
    weapon->LoadMuzzleEffect(load.weaponId);

    // A crosshair kept from an earlier battle skips this step. `Abandon` destroys the crosshair,
    // so the load after a failed one records the placement again.
    if (!Loader::goCrossHair) BattleEquipment::RecordCrosshairPlacement(*weapon);
    BattleEquipment::Request(EquipType::Crosshair, load.crosshair, Loader::goCrossHair);
    while (!Loader::goArm || !Loader::goBow || !Loader::goCrossHair) co_await engine::NextStep();

    co_await BattleEquipment::Fetch(kShootScene, prefab);
    const data::Level& level = *load.level;
    const Ref<Shoot> shoot =
        PlaceShootScene(prefab, {level.posx(), level.posy(), level.posz()}, {level.rotx(), level.roty(), level.rotz()});
    StartBattle(*shoot, GameType::TargetPractice);
    BattleEquipment::Bind(shoot->GetShooter(), weapon);
    BattleEquipment::HoldForPractice(*shoot->GetShooter(), *weapon);

    SceneUtils::JumpToScene(&QV::FSM::GamePlayFSM::Instance(), startScene, engine::Scenes::ActiveName());
    ReportProgress(kAllLoaded);
    SetLoadingScreen("out");
}

Routine LoadPracticeLevel(int levelId) {
    const ProFieldShapeDataCfg& shape = RequireFieldRows(levelId);
    const data::Level& level = DataService::Instance().levels().At(levelId);
    const int weaponId = Loader::PracticeWeapon(level.fittedweapon());
    kestrix::GMSExt::LogWeaponUse(weaponId);

    const PracticeLoad load{.method = static_cast<LoadMethod>(shape.LoadMethod),
                            .field = shape.ResourceName,
                            .weaponSrc = ArmController::GetWeaponSrc(weaponId),
                            .weaponId = weaponId,
                            .crosshair = CrosshairFor(level.fittedweapon()),
                            .level = &level};
    co_await LoadFieldBeforeJumpScene(load);
}

// Chooses the weapon inside the routine, so that an exception from `PracticeWeapon` reaches
// `AbandonOnFailure` rather than the tool. It replaces the 0 that the tool's load starts with,
// while `weaponSrc` stays as the tool gave it.
Routine LoadPracticeWithWeaponOf(data::WeaponType type, PracticeLoad load) {
    load.weaponId = Loader::PracticeWeapon(type);
    co_await LoadFieldBeforeJumpScene(load);
}

// An exception thrown by a nested routine surfaces at this `co_await`. The loading steps can
// therefore just throw and leave the cleanup to `Abandon`.
Routine AbandonOnFailure(Routine load) {
    try {
        co_await load;
    } catch (const std::exception& failure) {
        Loader::Abandon(failure.what());
    }
}

}  // namespace

void StaticObjectManager::LoadBattleField(int levelId, GameType gametype) {
    // Any game type other than target practice takes the combat path, where `levelId` is used as
    // the stage id.
    Routine load = gametype == GameType::TargetPractice ? LoadPracticeLevel(levelId)
                                                        : LoadFieldBeforeJumpSceneForPractice(levelId);
    // The provider runs the routine, so the load does not hang on the object that asked for it.
    CoroutineProvider::Instance()->StartRoutine(AbandonOnFailure(std::move(load)));
}

Routine StaticObjectManager::LoadFieldBeforeJumpSceneForEditor(LoadMethod loadMethod, std::string shapeRscName,
                                                               std::string weaponSrc, data::WeaponType weaponType,
                                                               const data::Level* curLevel) {
    // Only the shotgun gets a crosshair of its own here. A machine gun gets "Crosshair", whereas
    // `LoadPracticeLevel` would give it "Crosshair_SubmachineGun".
    const std::string crosshair = CrosshairFor(weaponType == data::Shotgun ? data::Shotgun : data::Riflt);
    const PracticeLoad load{loadMethod, shapeRscName, weaponSrc, 0, crosshair, curLevel};
    return AbandonOnFailure(LoadPracticeWithWeaponOf(weaponType, load));
}

// Not wrapped in `AbandonOnFailure`: an exception goes to whoever awaits the routine. Within a
// battle's load that is `ProvideField`, and the wrapper stands further up.
Routine StaticObjectManager::PreLoadField(LoadMethod method, std::string shootSceneName) {
    return LoadField(method, std::move(shootSceneName), 1, false);
}

Routine StaticObjectManager::preLoadField(const ProFieldShapeDataCfg* fieldShapeCfg) {
    return LoadField(static_cast<LoadMethod>(fieldShapeCfg->LoadMethod), fieldShapeCfg->ResourceName, 0.01f, true);
}

void StaticObjectManager::Abandon(const std::string& reason) {
    engine::Log::Error("the battle is abandoned: {}", reason);
    AppFacade::Instance().SendNotification(EventsEnum::kFree);
    // Must come before the scene load at the end, which would otherwise take the arm and bow away
    // with the battle's scene.
    safeReuse();
    engine::Destroy(goCrossHair);
    // Destroys the recorded field rather than `goField`, which may be null or belong to a scene.
    // The recorded one would survive the change to the menus.
    engine::Destroy(lastingField.object);
    SetLoadingScreen("out");
    // Without this the start guard would stay taken after a failed load.
    PrventMultipleCall::reset();
    ResLoaderMgr::Instance().LoadSceneAsync(std::string(SceneName::GameScene));
}

// Waits for the next change to one of the two menu scenes and then acts once. The handler needs
// its own ticket to unsubscribe, but `Add` returns that only after the handler is made, so both
// share it through a pointer. `goField` is left alone, which is what lets `ProvideField` find the
// field again.
void StaticObjectManager::HideFieldInMenus() {
    // Hidden any sooner, the battle's last frames would lack their ground; any later, the menus' first frame would show
    // it through their camera.
    const auto ticket = std::make_shared<int>();
    *ticket = engine::Scenes::activeChanged.Add([ticket](const std::string&, const std::string& entered) {
        // Changes to other scenes leave the handler subscribed, so it goes on waiting for the
        // menus.
        if (entered != SceneName::GameScene && entered != SceneName::RecScene) return;
        if (lastingField.object) lastingField.object->SetActive(false);
        engine::Scenes::activeChanged.Remove(*ticket);
    });
}

void StaticObjectManager::safeFree() {
    // The field outlasts the battle's scene; the menus would show it through their own.
    if (lastingField.object) lastingField.object->SetActive(false);
    // With this cleared, `ProvideField` takes the loading path, and `LoadField` destroys the
    // hidden field there.
    goField = nullptr;
}

/*
 * Sets up a playable shooting scene without the game's menus or stages. Start installs the tables,
 * creates the battle with its dummies, mounts the rig and the weapon and hands the marksman to the
 * shooter. From then on the shooter drives everything: when its camera track finishes, CloseShot
 * settles the shot and readies the next.
 */
#include "components/shooting_range.h"

#include <deque>

#include "components/range_host.h"
#include "data/data_core.h"
#include "data/data_service.h"
#include "data/install/un_zip_class.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "engine/platform/paths.h"
#include "engine/scene/scene.h"
#include "gameplay/battle/battle_equipment.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "services/contrast_test.h"

using namespace engine;

namespace {

constexpr int kShots = 100;
constexpr int kShippedGroup = 70;

Ref<Object> Spawn(std::string_view path) {
    return Instantiate(LoadTemplate(path));
}

// Does the part of the game's start that the range needs. The tables are unpacked before
// ReadLocalFile reads them, and both come before any lookup of a weapon.
void StartWithoutSplash() {
    if (!UnZipClass::UnZip(Paths::Package() + "/ReadWritePath.zip", Paths::Writable())) {
        throw std::runtime_error("the tables cannot be installed");
    }
    QV::Data::DataCore::Instance().ReadLocalFile();
    kestrix::ContrastTest::Init(kShippedGroup);
    kestrix::Player::instance().SetShotgunRangeRatio(1);
    Spawn("Prefabs/SoundController");
}

// Describes a right-handed player with kShots rounds. The weapon is passed as a pointer into the
// weapon table, so the id must exist there and the row must stay in place.
std::shared_ptr<PlayerInfo> Marksman(int weaponId) {
    const auto player = std::make_shared<PlayerInfo>();
    player->mode = GameMode::Play;
    player->curHand = Hand::RightHand;
    player->initedArrowCnt = kShots;
    player->SetWeapon(&kestrix::DataService::Instance().weapons().At(weaponId));
    return player;
}

}  // namespace

void ShootingRange::Describe(Schema<ShootingRange>& schema) {
    schema.Field("weaponId", &ShootingRange::weaponId).Field("dummies", &ShootingRange::dummies);
}

// Needs a TargetManager, so Start creates one before it calls this.
Ref<TargetObject> ShootingRange::StandDummy(Vec3 position, int round) {
    // Growing a deque does not move its elements, so the rows of earlier dummies stay valid as
    // more are added.
    static std::deque<ProTargetDataCfg> rows;
    ProTargetDataCfg& row = rows.emplace_back();
    row.ResourceName = "TestDummy";
    row.Life = kDummyLife;
    row.Scale = 1;
    row.PosX = position.x;
    row.PosY = position.y;
    row.PosZ = position.z;

    const Ref<TargetObject> dummy = TargetManager::Instance()->LoadTree(nullptr, row, nullptr, round, "");
    dummy->Activate();
    return dummy;
}

void ShootingRange::Start() {
    StartWithoutSplash();
    // The host gives the targets plain answers in place of a stage.
    TargetManager::Create(std::make_unique<RangeHost>());
    for (const Vec3 position : dummies) StandDummy(position, 0);

    const auto player = Marksman(weaponId);
    // A shotgun takes a crosshair of its own; the other weapon types share one.
    const bool shotgun = player->weaponType() == kestrix::data::Shotgun;
    StaticObjectManager::goCrossHair =
        Spawn(shotgun ? "Prefabs/Crosshairs/CrosshairShotgun" : "Prefabs/Crosshairs/Crosshair");
    shooter = Spawn("UnPack/ShootScene")->GetComponentInChildren<Shooter>();

    const auto weapon = BattleEquipment::CreateWeapon(LoadTemplate(ArmController::GetWeaponSrc(weaponId)));
    weapon->LoadMuzzleEffect(weaponId);
    BattleEquipment::RecordCrosshairPlacement(*weapon);
    BattleEquipment::Bind(shooter, weapon);
    BattleEquipment::HoldForPractice(*shooter, *weapon);

    shooter->adjustCamera("range", ProFieldDataCfg());
    // Ties the end of a shot to the next one; without it the range would stop after the first.
    shooter->camTrack->CameraTrackFinished = [this] { CloseShot(); };
    // The handler holds its own reference to the weapon, which is a local of Start.
    shooter->OnAimStatusChanged.Add(this, [weapon](Aiming_Status status) {
        if (status == Aiming_Status::Aim_Start) weapon->OnAim();
    });
    // Comes last, when weapon, camera and handlers are in place.
    shooter->SetPlayer(GameType::TargetPractice, player, nullptr, nullptr, nullptr);
}

void ShootingRange::CloseShot() {
    ++closedShots;
    shooter->bulletFlying = false;

    // The finished shot is read before a new arrow is asked for, because its hit, material and
    // target type decide how the next arrow is made.
    const auto shot = shooter->mCurPlayer->curShoot();
    if (shooter->getNewOrResetArrow(shot->getHited(), shot->targetMat, shot->targetType)) {
        shooter->resetPreArrow();
    } else {
        shooter->getNewArrow();
    }
    shooter->armCtrl->OnReload();
    // Readies the player only once the arrow is renewed and the arm told to reload.
    shooter->PlayerOnReady(false, false, false);
}

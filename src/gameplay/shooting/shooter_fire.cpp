// The three ways of firing. Each records the shot, tests its path and releases it in the step of the trigger.

#include "data/common_defines.h"
#include "data/ui_manager.h"
#include "engine/scene/scene.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"

using namespace engine;
namespace CommonDefines = QV::Data::CommonDefines;

namespace {
// Turns a trigger pull into a shot record, tests the record's path for hits and hands it to
// PostFire. OpenRecord fills in what all weapons share, and LoadDamage adds the arm's current
// values for machine guns. The two routines spread the test over several steps through TracePath,
// while the overload that takes an aim tests the whole path at once. The finished record becomes
// the player's current shot.
constexpr int kFineSegments = 50;
constexpr int kCoarseSegments = 10;
}  // namespace

Routine Shooter::Fire() {
    const ShootResult_Raycast aim = roughlyGetTarget();
    const Shot shot = OpenRecord(aim);
    shot->fireDestPos = aim.result_wind;

    co_await TracePath(shot, IsShotgun() ? kCoarseSegments : kFineSegments);
    // Takes back the true that PlayDrawBowAnim passed, and only once the last segment has been
    // tested.
    targetMgr().roundCollision(Round(), false);
}

Routine Shooter::Fire_Machinegun() {
    const ShootResult_Raycast aim = roughlyGetTarget();
    const Shot shot = OpenRecord(aim);
    // Has to come before the path is tested, because each recorded hit copies the shot's damage at
    // that moment.
    LoadDamage(*shot, armCtrl->currHitDamage);

    co_await TracePath(shot, IsRifle() ? kFineSegments : kCoarseSegments);
    // Meet leaves the flag as the last collider set it, so an aim that found nothing has the final
    // say.
    if (!aim.hited) mHitMonster = false;
}

void Shooter::Fire_Machinegun(const ShootResult_Raycast& sr) {
    const Shot shot = OpenRecord(sr);
    const bool pellets = UIManager::IsMachineShotGun(WeaponId());
    LoadDamage(*shot, pellets ? ShotRules::PelletDamage(armCtrl->currHitDamage) : armCtrl->currHitDamage);

    // Segment 0 of 1 is the whole path, so the test ends within this step and PostFire follows
    // directly.
    const PathSegment path = PathSegment::Of(shot->firePos, shot->fireDirectDestPos, shot->totalTime, 0, 1);
    if (pellets ? CheckValidCollisionShotGun(*shot, path) : CheckValidCollision(*shot, path)) {
        // A true result means that at least one hit was recorded, so back() is valid.
        shot->hitTime = shot->listResults.back().hitTime;
    }
    mCurPlayer->SetCurShoot(shot);
    PostFire(shot);
}

Shooter::Shot Shooter::OpenRecord(const ShootResult_Raycast& aim) {
    bulletFlying = true;
    // Set before ArrowSpeed() is read below, as the factor belongs to the weapon in hand.
    mCurPlayer->ArrowSpeedFactor = armCtrl->bulletSpeed;

    const Vec3 start = FirePoint();
    const Vec3 end = aim.result_nowind;
    const float speed = mCurPlayer->ArrowSpeed();
    const bool lobbed = aim.tag == "target" && !targetMgr().isInteractive(Round());

    // Flight time is distance over speed: 60 units at a speed of 30 take 2 s. A speed of 0 gives 0
    // and avoids the division.
    const Shot shot =
        ShootData::GetData(start, end, end, ShotRules::ControlPoint(start, end, lobbed, aim.result_wind.z),
                           speed > 0 ? Distance(start, end) / speed : 0, CommonDefines::getMaterial(aim.tag),
                           CommonDefines::getHitType(Layers::Name(aim.layer)), Round());
    shot->weaponId = WeaponId();
    shot->weaponType = mCurPlayer->weaponType();
    // The index counts from 0, so a highest index of 0 is a single round.
    shot->multiRounds = mCurPlayer->maxRoundIndex > 0;
    return shot;
}

void Shooter::LoadDamage(ShootData& shot, int damage) const {
    shot.hitDamage = shot.baseDamage = damage;
    shot.hitCrit = armCtrl->currCritRate;
    shot.hitAccuracy = armCtrl->accuracyRate;
}

// A third of the path is tested in each step. The shot is released after the first, and its projectile leaves only
// when the last is done.
Routine Shooter::TracePath(Shot shot, int segments) {
    // With 50 segments this is 17, so the steps test 18, 17 and 15 of them. With 10 it is 4, and
    // they test 5, 4 and 1.
    const int third = segments / 3 + 1;
    bool released = false;

    for (int index = 0; index < segments; ++index) {
        const PathSegment segment =
            PathSegment::Of(shot->firePos, shot->fireDirectDestPos, shot->totalTime, index, segments);
        if (CheckValidCollision(*shot, segment)) {
            shot->hitTime = shot->listResults.back().hitTime;
            // A stopping hit ends the path, as nothing behind it can be reached.
            break;
        }
        if (index == third) {
            released = true;
            PostFire(shot);
        }
        if (index == third || index == 2 * third) co_await NextStep();
    }
    mCurPlayer->SetCurShoot(shot);
    // A hit within the first step leaves the loop before the release, which is made up for here.
    // The flag prevents a second one.
    if (!released) PostFire(shot);
}

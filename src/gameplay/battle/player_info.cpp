/*
 * Sets up the player of one battle and does the arithmetic for its clip, life and item effects.
 * CreateSimulate picks the weapon and clip by game type, then fills in the allowance of shots or
 * seconds. Refills are worked out from the clip's capacity, the allowance and the shots already
 * spent, so those three have to be kept in step. Item effects are gathered once into `applied`,
 * and the speed and wind factors are computed from there on each call. The shots themselves live
 * in `roundRecorder`.
 */
#include "gameplay/battle/player_info.h"

#include <algorithm>
#include <limits>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/Stages.pb.h"
#include "data/records/Weapons.pb.h"
#include "engine/core/log.h"
#include "framework/util/percent.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/statistic.h"

using kestrix::DataService;

namespace {

// The largest int stands for "no limit", so that std::min picks the other operand. Subtracting
// spent shots from it is harmless, but adding to it would overflow.
constexpr int kEndless = std::numeric_limits<int>::max();
constexpr int kFallbackClip = 10;
constexpr int kNoEffect = -1;

bool IsUnlimitedFirepower(int stageId) {
    return DataService::Instance().stageDatas().At(stageId).stagetype() == kestrix::data::UnlimitedFirepower;
}

}  // namespace

PlayerInfo::PlayerInfo() : roundRecorder(std::make_shared<Statistic>()) {}

std::shared_ptr<PlayerInfo> PlayerInfo::CreateSimulate(const PlayerParameter& param, const ProChallengeData& challenge,
                                                       GameType gameType) {
    const bool combat = gameType == GameType::ActualCombat;
    const int weaponId = combat ? StageWeaponId(param.choosenFieldID) : StaticObjectManager::practiceWeaponId;
    // A stage of unlimited firepower uses the clip in the weapon's row. Other battles use the clip
    // from the player's upgrades, which can be 0.
    const bool ownClip = combat && IsUnlimitedFirepower(param.choosenFieldID);
    kestrix::data::Weapon& weapon = DataService::Instance().weapons().At(weaponId);
    weapon.set_clipcapcity(ownClip ? GetWeaponClipSpec(weaponId) : GetWeaponClip(weaponId));

    auto player = std::make_shared<PlayerInfo>();
    player->arm_id = param.arm_id;
    player->bow_id = param.bow_id;
    player->crosshair_id = param.crosshair_id;
    player->arrow_id = param.arrow_id;
    player->choosenFieldID = param.choosenFieldID;
    player->curHand = param.hand;
    player->mode = param.mode;
    player->gameType = gameType;
    player->_weapon = &weapon;
    player->ModifyBulletsClip(weapon.clipcapcity());
    player->SimulateEquip();

    player->ConstraintType = challenge.ConstraintType;
    if (combat) {
        player->initedArrowCnt = kEndless;
    } else if (challenge.ConstraintType == Enum_ConstraintType::Count) {
        player->initedArrowCnt = challenge.ConstraintValue;
    } else {
        // Each constraint other than Count lands here. `initedArrowCnt` stays 0, which FullClip
        // reads as no limit on shots.
        player->initedSecord = challenge.ConstraintValue;
    }
    return player;
}

int PlayerInfo::StageWeaponId(int stageId) {
    return IsUnlimitedFirepower(stageId) ? kUnlimitedFirepowerWeapon : Player::instance().GetWeaponInUseCS();
}

// The first clip property in the order of the ids wins, and ids without a row are passed over.
int PlayerInfo::GetWeaponClip(int weaponID) {
    for (const int id : Player::instance().GetMaxPropertyIDs(weaponID)) {
        const auto* property = DataService::Instance().weaponPropertiesDatas().Find(id);
        if (property && property->ptype() == kestrix::data::ClipNumber) return property->pvalue();
    }
    return 0;
}

int PlayerInfo::GetWeaponClipSpec(int weaponID) {
    if (const auto* weapon = DataService::Instance().weapons().Find(weaponID)) return weapon->clip();
    engine::Log::Error("can not found this weapon data");
    return kFallbackClip;
}

void PlayerInfo::SetWeapon(kestrix::data::Weapon* row) {
    _weapon = row;
    OnWeaponChanged();
}

kestrix::data::WeaponType PlayerInfo::weaponType() const {
    return _weapon ? _weapon->weapontype() : kestrix::data::WeaponType{};
}

// Unlike FullClip, this takes a capacity of 0 or less as a clip that doesn't run out, and knows a
// timed level by its constraint type. The capacity is `currClipCapcity`, not a value read from the
// new weapon's row.
void PlayerInfo::OnWeaponChanged() {
    const int shotsLeft = ConstraintType == Enum_ConstraintType::Time ? kEndless : initedArrowCnt - curArrow;
    bulletsInClip = currClipCapcity <= 0 ? kEndless : std::min(currClipCapcity, shotsLeft);
}

void PlayerInfo::ModifyBulletsClip(int number) {
    currClipCapcity = number;
    // The clip holds no more than the level has shots left.
    bulletsInClip = FullClip();
}

// The share is taken from the present capacity, so repeated calls compound.
void PlayerInfo::AddBulletsClip(float percent) {
    ModifyBulletsClip(currClipCapcity + PercentOf(currClipCapcity, percent));
}

// Both counters move together, because the refill is computed from `curArrow`. An empty clip is
// not tested for here.
void PlayerInfo::CostBullet() {
    ++curArrow;
    --bulletsInClip;
}

// With a capacity of 10, 25 shots allowed and 18 spent, 7 are left, so the refill gives 7 and not
// 10.
int PlayerInfo::FullClip() const {
    return std::min(currClipCapcity, initedArrowCnt > 0 ? initedArrowCnt - curArrow : kEndless);
}

// Zero and negative numbers are ignored, so this can't take life away. At 90 of 100, adding 25
// gives 100.
void PlayerInfo::AddHpValue(int number) {
    if (number > 0) curHp = std::clamp(curHp + number, 0, MaxHp);
}

int PlayerInfo::AddHpPercent(float rate) {
    const int number = PercentOf(MaxHp, rate);
    AddHpValue(number);
    return number;
}

std::shared_ptr<ShootData> PlayerInfo::curShoot() const {
    return roundRecorder->getCurRound();
}

void PlayerInfo::SetCurShoot(std::shared_ptr<ShootData> shot) {
    roundRecorder->addRound(std::move(shot));
}

const ShootResult* PlayerInfo::getFinalShoot() const {
    const auto shot = curShoot();
    return shot ? shot->getFinalHitTarget() : nullptr;
}

// Meant to run once per player: a second run would append the same effects again, and summed
// values would double. Reading `applied[type]` creates a list even for a type without configured
// rows, so that type then yields 0 and not -1. The pointers belong to the data service's table.
void PlayerInfo::SimulateEquip() {
    const auto& configured = DataService::Instance().itemEffectCfgs();
    for (int value = 0; value <= static_cast<int>(Enum_EffectType::Max); ++value) {
        const auto type = static_cast<Enum_EffectType>(value);
        auto& effects = applied[type];
        const auto rows = configured.find(type);
        if (rows != configured.end() && !rows->second.empty()) effects.push_back(rows->second.front().get());
    }
}

int PlayerInfo::getItemEffectValue(Enum_EffectType type) const {
    const auto effects = applied.find(type);
    if (effects == applied.end()) return kNoEffect;

    int value = 0;
    for (const ProItemEffect* effect : effects->second) {
        // Zoom effects don't add up; the strongest counts. Values of 20 and 30 give 30 for Zoom
        // and 50 for another type.
        value = type == Enum_EffectType::Zoom ? std::max(value, effect->Value) : value + effect->Value;
    }
    return value;
}

// An effect value of 50 gives 0.8, and a type without a list gives 1.
float PlayerInfo::DrawBowSpeed() const {
    const int speed = getItemEffectValue(Enum_EffectType::AimingSpeed);
    return speed == kNoEffect ? 1 : static_cast<float>(speed) * 0.016f;
}

// A Power of 20 multiplies the factor by 1.2. `ArrowSpeedFactor` starts at 0, so the speed is 0
// until it has been set.
float PlayerInfo::ArrowSpeed() const {
    return ArrowSpeedFactor * (1 + static_cast<float>(getItemEffectValue(Enum_EffectType::Power)) / 100);
}

// The share of the wind that still acts on the arrow: a reduction of 30 leaves 0.7.
float PlayerInfo::WindPowerRate() const {
    const int reduction = getItemEffectValue(Enum_EffectType::ReduceWind);
    return reduction == kNoEffect ? 0 : 1 - static_cast<float>(reduction) / 100;
}

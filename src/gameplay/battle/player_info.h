#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/profile/battle_enums.h"

enum class Enum_ConstraintType;
enum class Enum_EffectType;
struct PlayerParameter;
struct ProChallengeData;
struct ProItemEffect;
struct ShootData;
struct ShootResult;
class Statistic;

namespace kestrix::data {
class Weapon;
enum WeaponType : int;
}  // namespace kestrix::data

/// The player during one battle of either mode: weapon and clip, allowance, score, life and kills. Nothing of it is
/// saved. The profile's record of the same name is `kestrix::data::PlayerInfo`.
class PlayerInfo {
public:
    static constexpr int kUnlimitedFirepowerWeapon = 1000;

    PlayerInfo();

    /// Also writes the clip in force into the weapon's shared row.
    static std::shared_ptr<PlayerInfo> CreateSimulate(const PlayerParameter& param, const ProChallengeData& challenge,
                                                      GameType gameType);
    /// The weapon that a combat stage is fought with.
    static int StageWeaponId(int stageId);
    /// By the upgrades in force; 0 for a weapon without a clip upgrade.
    static int GetWeaponClip(int weaponID);
    /// The row's own clip.
    static int GetWeaponClipSpec(int weaponID);

    kestrix::data::Weapon* weapon() const { return _weapon; }
    void SetWeapon(kestrix::data::Weapon* row);
    kestrix::data::WeaponType weaponType() const;

    void OnWeaponChanged();
    void ResetBulletsClip() { bulletsInClip = currClipCapcity; }
    /// Sets the clip's capacity, and fills it with as many rounds of it as the level has shots left.
    void ModifyBulletsClip(int number);
    /// Enlarges the clip by that share of its capacity, and fills it.
    void AddBulletsClip(float percent);
    void CostBullet();
    /// What a refill brings the clip to: its capacity, or all that is left of the allowance.
    int FullClip() const;

    bool isDie() const { return curHp <= 0; }
    void AddHpValue(int number);
    /// Returns the points offered, also those that did not fit.
    int AddHpPercent(float rate);

    /// The latest shot; null before the first.
    std::shared_ptr<ShootData> curShoot() const;
    /// Appends to the recorder.
    void SetCurShoot(std::shared_ptr<ShootData> shot);
    /// The last hit of the latest shot, or null.
    const ShootResult* getFinalShoot() const;

    /// Puts the first configured effect of each type in force.
    void SimulateEquip();
    /// -1 for a type that has no list.
    int getItemEffectValue(Enum_EffectType type) const;
    float DrawBowSpeed() const;
    float ArrowSpeed() const;
    float WindPowerRate() const;

    int arm_id = 0;
    int bow_id = 0;
    int crosshair_id = 0;
    int arrow_id = 0;
    /// The stage, or the practice level.
    int choosenFieldID = 0;
    Hand curHand = Hand::LeftHand;
    GameMode mode = GameMode::Watch;
    GameType gameType = GameType::TargetPractice;

    Enum_ConstraintType ConstraintType{};
    /// The shots allowed; 0 for no limit.
    int initedArrowCnt = 0;
    /// The seconds allowed in a timed level.
    int initedSecord = 0;
    /// The round, or the wave of the room, and the last one.
    int curRound = 0;
    int maxRoundIndex = 0;

    std::shared_ptr<Statistic> roundRecorder;
    /// The shots spent.
    int curArrow = 0;
    int curScore = 0;
    int combo = 0;
    /// The target whose death dropped the level's key.
    int keyTargetId = -1;
    bool dropKey = false;

    int MaxHp = 100;
    int curHp = 100;
    int headShot = 0;
    int kill = 0;

    bool isInfiniteCartridge = false;
    int bulletsInClip = 0;
    int currClipCapcity = 0;
    float ArrowSpeedFactor = 0;
    std::map<Enum_EffectType, std::vector<const ProItemEffect*>> applied;

private:
    kestrix::data::Weapon* _weapon = nullptr;
};

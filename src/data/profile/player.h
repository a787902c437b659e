#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/profile/save_records.h"
#include "engine/core/event.h"

namespace nudra {
class KeptFile;
}  // namespace nudra

namespace kestrix {

namespace data {
class GamePredata;
class PlayerInfo;
class PlayerInfo_KeptValuesEntry;
class Weapon;
enum PropertyOrder : int;
enum WeaponState : int;
enum WeaponType : int;
}  // namespace data

/// The player's profile. Coins, the weapon in use and the upgrade under way are in the save file; all else starts
/// from zero at each launch. Every setter saves at once.
///
/// The ladder is the list of combat weapons. Places on it count from 1, and one weapon at a time is being upgraded.
///
/// Out of the box the profile keeps no target-practice weapons: each reads `Inactive`, `IsWeaponOwn` answers for the
/// combat gun whatever the id, owning or stocking one changes nothing, and no type has a weapon in use. With
/// `keepsPracticeWeapons` set before the login, it keeps each weapon's state and each type's weapon in use, and writes
/// all of the profile's run-long part to its file at every save, so that dollars, diamonds, fragments and weapons
/// outlast a restart and a purchase made under one `SaveTogether` is kept whole or not at all. That file is kept as the
/// save is: beside the one before the last write, and never overwritten while it could not be read.
class Player {
public:
    static Player& instance();

    static inline bool keepsPracticeWeapons = false;

    /// Holds back the saves of the setters while it lives, and saves once at its end if any of them asked to.
    class SaveTogether {
    public:
        explicit SaveTogether(Player& player);
        ~SaveTogether();
        SaveTogether(const SaveTogether&) = delete;
        SaveTogether& operator=(const SaveTogether&) = delete;

    private:
        Player& _player;
    };

    explicit Player(std::string persistFile);
    ~Player();

    /// For the attribution service, which lies above the profile: the signed amount, the reason and the new balance.
    static inline engine::Event<int, const std::string&, int> coinsChanged;

    /// At the login, with the tables installed: chooses the first weapon, and mends a save that names a stage, a weapon
    /// or an upgrade step that does not exist.
    void InItData();
    /// Deferred while a `SaveTogether` lives.
    void SaveInfo();
    /// Reads the profile file, or the one before it, or else builds a new player's profile. A value that the game never
    /// writes, such as a count below 0, reads as one that it does. The game itself keeps no such file.
    void LoadInfo();
    /// The profile file once `LoadInfo` has opened it; else null.
    const nudra::KeptFile* file() const { return _file.get(); }
    /// Writes the profile file again if its last write failed.
    void RetryFailedWrite();
    void ClearInfo();
    std::shared_ptr<data::GamePredata> predata() const;
    const data::PlayerInfo& info() const { return *_info; }

    // The ladder.
    std::vector<const data::Weapon*> GetWeaponList() const;
    /// -1 for a place that is not on the ladder.
    int GetWeaponByOrderId(int orderId) const;
    /// Null when there is none.
    const data::Weapon* GetCommonWeaponByOriginalId(int originalId) const;

    // The weapon being upgraded.
    int GetMaxOrderId() const;
    /// -1 once the whole ladder is done.
    int UpgradeingWeapon() const { return GetWeaponByOrderId(GetMaxOrderId()); }
    bool IsUpgradeWeapon(int weaponId) const { return weaponId == UpgradeingWeapon(); }
    /// Moves on to the weapon at that place, not yet bought and with its base properties.
    void SetCurUpgradeWeapon(int orderId);
    /// Only sets the base properties, and does not save.
    void InitWeaponProperData(int orderId);
    WeaponStateCS GetWeaponState() const;
    void SetWeaponState(WeaponStateCS state);
    /// The step reached; -1 for a value that is no slot.
    int GetWeaponProperty(data::PropertyOrder order) const;
    void SetWeaponProperty(data::PropertyOrder order, int propertyId);

    /// The steps in force: those reached for the weapon being upgraded, the last ones for any other.
    std::vector<int> GetMaxPropertyIDs(int weaponId) const;
    /// The last step of a chain. A missing step is logged and ends the walk; a missing first one gives `baseId`.
    int FindMaxGrade(int baseId) const;

    // The weapon in use.
    int GetWeaponInUseCS() const;
    /// A practice weapon is in use as its type's weapon in use, any other as the combat gun.
    bool IsWeaponInUse(int weaponId) const;
    /// A practice weapon becomes its type's weapon in use where the profile keeps those, and is never the combat gun;
    /// an id that the tables lack changes nothing.
    void SetWeaponInUse(int weaponId);
    /// Takes the first weapon of that type and gives its id, or -1. Having to do so is logged as an error.
    int SetDefaultWeaponDirectly(data::WeaponType type);

    // Unless the profile keeps the practice weapons, the save holds one state, that of the weapon being upgraded, so
    // none of these looks at its argument.
    bool IsWeaponOwn(int weaponId) const;
    bool IsWeaponInactive(int weaponId) const;
    void SetWeaponOwn(int weaponId);
    void SetWeaponInStock(int weaponId);
    /// -1 for none.
    int GetWeaponInUse(data::WeaponType type) const;

    /// This run's state of a weapon: `Inactive` without an entry. `info().weapons()` lists the entries.
    data::WeaponState weapons(int weaponId) const;
    /// Does not save.
    void SetWeaponsEntry(int weaponId, data::WeaponState state);

    int coins() const;
    /// Adds a signed amount. The balance may go below 0, and stops at the limits of an `int`.
    void SetCoins(int amount, const std::string& reason);

    // Unlike the coins, these are set to a new total.
    int dollars() const;
    void SetDollars(int value);
    int diamonds() const;
    void SetDiamonds(int value);
    int rewardAdViews() const;
    void SetRewardAdViews(int value);
    int Keys() const;
    void SetKeys(int value);
    int WatchedAdCount() const;
    void SetBpAdCount(int value);
    /// Stamina.
    int hp() const;
    void SetHp(int value);
    float shotgunRangeRatio() const;
    void SetShotgunRangeRatio(float value);
    /// The highest practice level passed, by its place on the map. Out of the box it always reads 1 and setting it
    /// changes nothing; a profile that keeps the practice weapons keeps it with them, from 0 for a new player.
    int practiceMaxLevel() const;
    void SetPracticeMaxLevel(int place);

    // An id without an entry reads as 0.
    int GetFragmentCounts(int weaponId) const;
    void SetFragmentCounts(int weaponId, int count);
    int GetLevelRewardGainCount(int levelId) const;
    void SetLevelRewardGainCount(int levelId, int count);
    bool IsGetKey(int levelId) const;
    int GetLevelKey(int levelId) const;
    void SetLevelKey(int levelId, int targetId);

    /// Values by preference key that belong with the profile's payouts: `keptValues` of the file, written with the
    /// rest. Nothing for a key that the profile has no entry for.
    const data::PlayerInfo_KeptValuesEntry* KeptValue(std::string_view key) const;
    void SetKeptValue(std::string_view key, int value);

    /// The weapon drawn for that day's offer, or -1.
    int GetDayAdsWeapon(const std::string& day) const;
    bool IsRandomComplete(const std::string& day) const { return GetDayAdsWeapon(day) != -1; }
    /// Forgets every other day.
    void SetDayAdWeapon(const std::string& day, int weaponId);

private:
    void MendRecord();
    void BuildFirstProfile();
    /// False, leaving the profile empty, for bytes that the game cannot have written.
    bool ReadInfo(const std::string& bytes);
    /// True if anything had to change.
    bool MendInfo();

    void WriteInfo();

    std::string _persistFile;
    std::unique_ptr<data::PlayerInfo> _info;
    /// Until the file has been read, what is in memory is not the player's.
    std::unique_ptr<nudra::KeptFile> _file;
    int _heldSaves = 0;
    bool _saveHeld = false;
};

namespace PlayerInfoExtension {

/// Replaces the file with the bare message, as an earlier game wrote it. A failure is logged.
bool Save(const data::PlayerInfo& info, const std::string& path);

}  // namespace PlayerInfoExtension

}  // namespace kestrix

using kestrix::Player;

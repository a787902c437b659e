#pragma once

#include <functional>

namespace kestrix::data {
class Weapon;
}

enum class WeaponUnlockType { Normal, RewardBox, Shop };

/// What the reward screens ask of the gain-weapon panel "UnPack/Gain_weaponNew": the root component of its template
/// also is one.
class GainWeaponScreen {
public:
    /// Sells the weapon for its price in dollars, as a win panel; `gift` hides its close button. `closed` runs when
    /// the panel goes away.
    virtual void ShowGain(const kestrix::data::Weapon& weapon, WeaponUnlockType type, bool gift,
                          std::function<void()> closed) = 0;

protected:
    ~GainWeaponScreen() = default;
};

/// Opens the gain-weapon panel on a weapon whose fragments are complete. Without the panel in the package nothing
/// opens, and `closed` does not run.
void OfferCompletedWeapon(const kestrix::data::Weapon& weapon, bool gift, std::function<void()> closed);

/// The shared notice that no advertisement is to be had.
void ShowNoAdTip();

#pragma once

namespace kestrix::data {
enum CurrencyType : int;
enum WeaponState : int;
}  // namespace kestrix::data

/// What the target-practice weapon and reward screens ask of the player's profile, in one place.
///
/// Out of the box the profile gives its fixed answers (see `Player`): every weapon reads `Inactive`, so the shop and
/// the backpack sell nothing. With `Player::keepsPracticeWeapons`, which `--practice` sets and tests may set, each
/// weapon keeps its state, and a payment and what it pays for are saved together.
namespace PracticeProfile {

/// `Inactive` for a weapon without an entry.
kestrix::data::WeaponState State(int weaponId);

/// Coins, dollars, diamonds, or the advertisements watched towards a weapon.
int Balance(kestrix::data::CurrencyType currency);
/// Takes `price` from the balance of that currency as it stands at this moment and makes the weapon owned, in one
/// save. A balance below the price, or a price in advertisements, changes nothing and gives false.
bool Buy(int weaponId, kestrix::data::CurrencyType currency, int price);

}  // namespace PracticeProfile

#pragma once

#include <functional>

namespace kestrix::data {
class Weapon;
}

/// Opens the gain-weapon panel on a weapon whose fragments are complete, as a win panel that sells it for its price
/// in dollars; `gift` hides its close button. `closed` runs when the panel goes. Without the panel in the package
/// nothing opens.
void OfferCompletedWeapon(const kestrix::data::Weapon& weapon, bool gift, std::function<void()> closed);

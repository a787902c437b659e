#pragma once

#include <string>
#include <vector>

namespace kestrix::data {
class Weapon;
}

/// The backpack's rules that need no screen.
namespace BackpackRules {

/// In stock, and the dollars pay for it.
bool CanBuy(const kestrix::data::Weapon& weapon);

/// What the day's video adds to a weapon missing so many fragments of its reward count: ten while more than thirty
/// are missing, the rest once nine or fewer are. In between no weapon should have been drawn, and nothing is added.
struct DayAdFragments {
    bool valid = true;
    int added = 0;
};
DayAdFragments DayAdGain(int missing);

/// The weapons worth the day's video: at first those missing more than `missing` fragments (thirty), later those that
/// it can finish or that are far off.
std::vector<const kestrix::data::Weapon*> GetWeapons(int missing,
                                                     const std::vector<const kestrix::data::Weapon*>& candidates);
std::vector<const kestrix::data::Weapon*> FinishableOrFarOff(
    const std::vector<const kestrix::data::Weapon*>& candidates);

/// The day as the day's video remembers it.
std::string Today();

}  // namespace BackpackRules

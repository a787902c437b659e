/*
 * Works out a gun's standing and the row to point at from the arguments alone, changing nothing.
 */
#include "combat/shop/ladder_rules.h"

GunStanding StandingAt(int index, const PlayerConfig& record) {
    const int place = index + 1;
    // With updateOrderId at 3, index 1 is owned, index 2 is for sale until weaponState is Own, and
    // index 3 is locked.
    if (place > record.updateOrderId) return GunStanding::Locked;
    if (place == record.updateOrderId && record.weaponState != WeaponStateCS::Own) return GunStanding::ForSale;
    return GunStanding::Owned;
}

int HighestOwnedIndex(int ladderSize, const PlayerConfig& record) {
    for (int index = ladderSize - 1; index > 0; --index) {
        if (StandingAt(index, record) == GunStanding::Owned) return index;
    }
    return 0;
}

int GuidedRow(std::span<const int> affordableCosts) {
    int guided = -1;
    int limit = 0;
    for (int row = static_cast<int>(affordableCosts.size()) - 1; row >= 0; --row) {
        const int cost = affordableCosts[row];
        // Costs of {120, 0, 80, 100, 0} set the limit to 100 at row 3; row 2 then takes over, and
        // row 0 is too dear, so the result is 2.
        if (limit == 0) limit = cost;
        if (cost > 0 && cost <= limit) guided = row;
    }
    return guided;
}

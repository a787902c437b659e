/*
 * Resets the player record and renders both records as one line of text each.
 */
#include "data/profile/save_records.h"

#include <fmt/core.h>

// The four steps are listed from their current values, and the members after them take their
// declared defaults, such as updateOrderId 1 and coins 0. The steps must stay the first four
// members, in this order, for that to hold.
void PlayerConfig::DefaultValue() {
    *this = {firstProperty, secondProperty, thirdProperty, fourthProperty};
}

std::string PlayerConfig::ToString() const {
    // A state outside the enumeration also prints as Inactive.
    const char* const state = weaponState == WeaponStateCS::Own       ? "Own"
                              : weaponState == WeaponStateCS::InStock ? "InStock"
                                                                      : "Inactive";
    return fmt::format(
        "PlayerConfig firstProperty={} secondProperty={} thirdProperty={} fourthProperty={} updateOrderId={} "
        "weaponState={} coins={} maxLevel={} weaponInUse={}\n",
        firstProperty, secondProperty, thirdProperty, fourthProperty, updateOrderId, state, coins, maxLevel,
        weaponInUse);
}

std::string GlobalConfig::ToString() const {
    return fmt::format(
        "GlobalConfig isSoundOn={} isLogined={} guide={} isEvaluate={} alertEvaluateLv={} todayTime={} todayCount={} "
        "todayUpgardeAdCount={}\n",
        isSoundOn, isLogined, guide == Guide::None ? "None" : "Finger_Enter", isEvaluate, alertEvaluateLv, todayTime,
        todayCount, todayUpgardeAdCount);
}

/*
 * Decides the parachute offer purely from the given fields: refusals first, then the level 15
 * case, then the draw.
 */
#include "target_practice/hud/practice_result_rules.h"

bool OffersParachute(const ParachuteOffer& offer) {
    if (offer.rewardPosition || offer.level <= 14 || !offer.rewardedAdReady || offer.shownToday > 5) return false;
    if (offer.level == 15 && offer.maxLevel == 15) return true;
    const int lastDigit = offer.level % 10;
    return lastDigit != 6 && lastDigit != 0 && offer.draw <= 2.5f;
}

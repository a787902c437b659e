/*
 * Collects the shots of a battle and updates the multi-hit flag and the combo as each one is
 * added. The records are shared, not copied, so a later change to a shot shows in what the getters
 * return.
 */
#include "gameplay/shooting/statistic.h"

#include "gameplay/shooting/shoot_data.h"

namespace {
constexpr int kComboScore = 10;
}

void Statistic::addRound(std::shared_ptr<ShootData> sd) {
    if (!sd) return;
    roundShootResult.push_back(sd);

    const std::vector<ShootResult>& hits = sd->listResults;
    multiTarget = multiTarget || hits.size() > 1;
    // Leaves before the combo is touched: after three tens in a row, a shot with two hits keeps it
    // at 3 for good.
    if (multiTarget) return;
    // At most one hit is left to judge here. A miss or a score below 10 starts the count again
    // from 0.
    x10Combo = !hits.empty() && hits.front().hitScore >= kComboScore ? x10Combo + 1 : 0;
}

std::shared_ptr<ShootData> Statistic::getCurRound() const {
    return roundShootResult.empty() ? nullptr : roundShootResult.back();
}

std::vector<std::shared_ptr<ShootData>> Statistic::GetShootDataList(int round) const {
    std::vector<std::shared_ptr<ShootData>> shots;
    for (const auto& shot : roundShootResult) {
        if (shot->round == round) shots.push_back(shot);
    }
    return shots;
}

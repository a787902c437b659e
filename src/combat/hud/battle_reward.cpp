/*
 * Works out the coins for a finished stage from its rates and the player's result.
 */
#include "combat/hud/battle_reward.h"

#include <algorithm>

#include "data/profile/player_proxy.h"
#include "data/records/Stages.pb.h"
#include "engine/core/math.h"

BattleReward BattleReward::For(const kestrix::data::StageData& stage, const PlayerShootParam& result) {
    // Rounding up makes a fraction pay a whole coin: 3 kills at a rate of 0.5 give 1.5, so 2
    // coins.
    const auto pay = [](float amount, float rate) { return engine::CeilToInt(amount * rate); };

    BattleReward reward;
    reward.kills = pay(static_cast<float>(result.killEnemeys), stage.rewardkill());
    reward.headShots = pay(static_cast<float>(result.headShot), stage.rewardheadshot());
    // Hit points count in hundreds, and negative ones as none: 250 at a rate of 2 pay 5.
    reward.hitPoints = pay(static_cast<float>(std::max(result.residueHp, 0)) / 100, stage.rewardresiduehp());
    reward.stage = result.winLose == WinOrLose::Win ? pay(1, stage.rewardlevel()) : 0;

    reward.total = reward.kills;
    if (stage.stagetype() != kestrix::data::UnlimitedFirepower) {
        reward.total += reward.headShots + reward.hitPoints + reward.stage;
    }
    return reward;
}

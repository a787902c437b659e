#pragma once

struct PlayerShootParam;

namespace kestrix::data {
class StageData;
}

/// The coins that a combat stage pays. Each part is rounded up by itself.
struct BattleReward {
    static BattleReward For(const kestrix::data::StageData& stage, const PlayerShootParam& result);

    int kills = 0;
    int headShots = 0;
    int hitPoints = 0;
    /// For a win only.
    int stage = 0;
    /// An unlimited-firepower stage pays for its kills alone.
    int total = 0;
};

/*
 * Decides what a won practice level earns on the bar and records it. The tests work on a Standing
 * alone; the payment fills one from the proxy and the level table, then writes to the profile and
 * back to the proxy.
 */
#include "data/shared/result_bar.h"

#include <algorithm>
#include <array>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/Levels.pb.h"
#include "data/shared/practice_values.h"
#include "data/ui_manager.h"
#include "engine/core/math.h"
#include "framework/global.h"

namespace ResultBar {
namespace {

constexpr std::array kKeyPlaces{1, 4, 7};
constexpr std::array kBoxPlaces{3, 8, 10};

bool Holds(const auto& places, int place) {
    return std::ranges::find(places, place) != places.end();
}

}  // namespace

// Level 21 gives 1 and level 20 gives 10, not 0.
int DecadePosition(int level) {
    const int place = level % 10;
    return place == 0 ? 10 : place;
}

bool IsNewRewardLevel(const Standing& standing) {
    return standing.rewardMark < standing.maxLevel && standing.maxLevel == standing.placePlayed;
}

// On a first pass, 14 grants a key but 4 does not, as the first decade has no key places.
bool GrantsKey(const Standing& standing) {
    if (!standing.keyDropped) return false;
    if (!IsNewRewardLevel(standing)) return true;
    return standing.maxLevel > 10 && Holds(kKeyPlaces, DecadePosition(standing.maxLevel));
}

// Opens at 5 and 10, then at 13, 18 and 20. A dropped key plays no part.
bool OpensBox(const Standing& standing) {
    if (!IsNewRewardLevel(standing)) return false;
    return standing.maxLevel == 5 || (standing.maxLevel > 9 && Holds(kBoxPlaces, DecadePosition(standing.maxLevel)));
}

void PayWithSettlement() {
    PlayerProxy& proxy = PlayerProxy::Instance();
    PlayerShootParam result = proxy.shootParam();
    // A mark of 0 or more means that this result was already paid.
    if (result.rewardMarkBefore >= 0 || result.winLose != WinOrLose::Win) return;
    const int level = proxy.param().choosenFieldID;
    const auto* row = kestrix::DataService::Instance().levels().Find(level);
    Player& player = Player::instance();
    const Player::SaveTogether together(player);

    const int mark = PracticeValues::Get(Global::rewardMaxLevel, 0);
    // Set even if nothing is granted, which stops a second call.
    result.rewardMarkBefore = mark;
    const bool keyDropped = result.dropKey && result.phase != ShootPhase::Fail;
    // The same key on the same level is not written again.
    if (keyDropped && !(player.IsGetKey(level) && player.GetLevelKey(level) == result.targetId)) {
        player.SetLevelKey(level, result.targetId);
    }
    if (UIManager::isOpenBackPack && row) {
        const Standing standing{
            .rewardMark = mark, .maxLevel = proxy.maxlevel(), .placePlayed = row->realid(), .keyDropped = keyDropped};
        if (GrantsKey(standing)) {
            player.SetKeys(engine::SaturatingAdd(player.Keys(), 1));
            PracticeValues::Set(Global::rewardMaxLevel, standing.maxLevel);
            result.keyPaid = true;
        }
        // Uses the standing from before the mark moved.
        if (OpensBox(standing)) PracticeValues::Set(kBoxDue, standing.placePlayed);
    }
    // `result` is a copy, so its changes count only once stored here.
    proxy.SetShootParam(std::move(result));
}

}  // namespace ResultBar

/*
 * Checks how a battle's starting player is equipped and how percentage bonuses are rounded. The
 * first test edits stage and weapon rows and then has PlayerInfo::CreateSimulate build players
 * from them, so the rows must be in place before each call. The second works on bare PlayerInfo
 * objects and touches no tables.
 */
#include <gmock/gmock.h>

#include <climits>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/GamePredata.pb.h"
#include "data/records/record_map.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/static_object_manager.h"
#include "support/game/new_player_test.h"

namespace {

namespace data = kestrix::data;

using BattleRules = support::NewPlayerTest;

TEST_F(BattleRules, ThePlayerGetsTheWeaponAndAllowanceOfHisMode) {
    constexpr int kPlain = 901, kUnlimited = 902, kNoStage = 903;
    AddRow(tables.stageDatas(), kPlain);
    AddRow(tables.stageDatas(), kUnlimited).set_stagetype(data::UnlimitedFirepower);
    tables.weapons().At(1000).set_clip(77);
    StaticObjectManager::practiceWeaponId = 1;
    // The value 12 goes into each challenge, but the plain combat player still gets INT_MAX
    // arrows, while the timed practice takes it as his seconds.
    const auto create = [](int field, GameType type, Enum_ConstraintType constraint) {
        ProChallengeData challenge;
        challenge.ConstraintType = constraint;
        challenge.ConstraintValue = 12;
        return *PlayerInfo::CreateSimulate({.choosenFieldID = field}, challenge, type);
    };

    const PlayerInfo plain = create(kPlain, GameType::ActualCombat, Enum_ConstraintType::Count);
    EXPECT_EQ(plain.weapon()->id(), 40);
    EXPECT_EQ(plain.initedArrowCnt, INT_MAX);
    EXPECT_GT(plain.bulletsInClip, 0);

    const PlayerInfo unlimited = create(kUnlimited, GameType::ActualCombat, Enum_ConstraintType::Count);
    EXPECT_EQ(unlimited.bulletsInClip, 77);
    // Creating the player leaves its mark on the shared table row: the capacity there now equals
    // the clip of 77.
    EXPECT_EQ(tables.weapons().At(1000).clipcapcity(), 77);

    const PlayerInfo timed = create(kNoStage, GameType::TargetPractice, Enum_ConstraintType::Time);
    EXPECT_EQ(timed.weapon()->id(), 1);
    EXPECT_EQ(timed.initedArrowCnt, 0);
    EXPECT_EQ(timed.initedSecord, 12);
}

// 50 percent of 7 is 3.5 and gives 4, but 7 percent of 100 must stay 7 even if the float product
// comes out a hair above it.
TEST(PlayerInfo, RoundsPercentagesUpWithoutOvershooting) {
    const struct {
        int whole;
        float percent;
        int added;
    } cases[] = {{7, 50, 4}, {90, 25, 23}, {100, 7, 7}, {30, 10, 3}};
    for (const auto& [whole, percent, added] : cases) {
        PlayerInfo player;
        player.ModifyBulletsClip(whole);
        player.CostBullet();
        player.AddBulletsClip(percent);
        // The spent round does not show in the result: 7 and 50 percent end at 11, not 10.
        EXPECT_EQ(player.bulletsInClip, whole + added);

        player.MaxHp = whole;
        player.curHp = whole - 1;
        // The return value is the full bonus, though only one point fits under MaxHp.
        EXPECT_EQ(player.AddHpPercent(percent), added);
        EXPECT_EQ(player.curHp, whole);
    }
}

}  // namespace

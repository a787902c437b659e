/*
 * Checks the arithmetic of the rewards without any scene: the weighted draw, the reward boxes, the
 * slot machine's ring and the lottery. Where a rule takes the roll as an argument, as Pick and
 * Draw do, the edges of the bands are checked exactly. Where the code rolls for itself, the test
 * repeats the deal many times and checks what must hold for each result. The prize functions share
 * one limit, that a weapon never receives more fragments than it still lacks.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/random.h"
#include "target_practice/rewards/reward_rules.h"
#include "target_practice/rewards/weight_num.h"

namespace {

using testing::Each;
using testing::Field;
using testing::Lt;

TEST(WeightNum, DrawsFromOneSoTheEdgesOfEachShareFallAsWritten) {
    WeightNum weights;
    weights.InitData(kDollarNum, kDollarWei);
    EXPECT_EQ(weights.Total, 100);
    // The shares end at 20, 50, 80 and 100, and a roll on an end still belongs to the lower share:
    // 50 gives 1.5 and 50.5 gives 2. A roll beyond the total, such as 101, gives 1.
    const std::pair<float, float> cases[] = {{1, 1},  {20, 1},       {20.01f, 1.5f}, {50, 1.5f}, {50.5f, 2},
                                             {80, 2}, {80.5f, 2.5f}, {100, 2.5f},    {101, 1}};
    for (const auto& [r, value] : cases) EXPECT_EQ(weights.Pick(r), value) << r;

    std::set<float> drawn;
    // The smallest share is about a fifth of the total, so 400 draws miss a value only with a
    // vanishing chance.
    for (int draw = 0; draw < 400; ++draw) drawn.insert(weights.GetData());
    EXPECT_EQ(drawn, (std::set<float>{1, 1.5f, 2, 2.5f}));
}

TEST(WeightNum, CountsWholeWeightsInTheTotalAndALaterInitReplacesTheLists) {
    // Each weight loses its fraction before it is added: 2 + 1 + 3 = 6, whereas the plain sum of
    // 7.4 would have ended at 7.
    EXPECT_EQ(WeightNum::GetTotal({2.5f, 1.9f, 3}), 6);
    const std::vector<float> one{7}, weight{5};
    WeightNum weights;
    weights.InitData(kDollarNum, kDollarWei);
    // If the second call added to the first lists, some of the 20 draws would still give one of
    // the dollar multipliers.
    weights.InitData(one, weight);
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(weights.GetData(), 7);
}

std::vector<int> Counts(const std::vector<RewardItemData>& prizes) {
    std::vector<int> counts;
    for (const auto& prize : prizes) counts.push_back(prize.Count);
    return counts;
}
std::vector<int> Ids(const std::vector<RewardItemData>& prizes) {
    std::vector<int> ids;
    for (const auto& prize : prizes) ids.push_back(prize.Id);
    return ids;
}

// The multipliers are 1, 1.5, 2 and 2.5, so a base of 300 can only give 300, 450, 600 or 750. The
// id of a dollar box is 1000 plus its place, counted from zero.
TEST(RewardBoxes, AnEmptyListDealsFourDollarBoxesOfTheBaseTimesAMultiplier) {
    for (int deal = 0; deal < 50; ++deal) {
        const auto boxes = DealRewardBoxes({}, 300);
        EXPECT_THAT(Ids(boxes), testing::ElementsAre(1000, 1001, 1002, 1003));
        EXPECT_THAT(boxes, Each(Field(&RewardItemData::Type, RewardItemType::Dollars)));
        for (const int count : Counts(boxes)) EXPECT_THAT(count, testing::AnyOf(300, 450, 600, 750));
    }
}

TEST(RewardBoxes, NoBoxGivesMoreFragmentsThanAreMissing) {
    struct Case {
        std::vector<LuckyWeapon> list;
        std::vector<int> ids, counts;
    };
    // Each weapon reads as id, fragments needed and fragments held. In the second case weapon 21
    // lacks 10 - 6 = 4, so its first box gives 3 and its second only the 1 that is left. In the
    // third it lacks a single one, and the next box goes to weapon 22, which lacks 2.
    const Case cases[] = {
        {{{21, 5, 0}}, {21, 1001, 1002, 1003}, {3}},
        {{{21, 10, 6}, {22, 10, 0}}, {21, 21}, {3, 1}},
        {{{21, 1, 0}, {22, 10, 8}}, {21, 22}, {1, 2}},
    };
    for (const auto& [list, ids, counts] : cases) {
        const auto boxes = DealRewardBoxes(list, 300);
        ASSERT_EQ(boxes.size(), 4u);
        for (std::size_t box = 0; box < ids.size(); ++box) EXPECT_EQ(boxes[box].Id, ids[box]) << box;
        // The list of counts covers the fragment boxes only, because the dollar boxes behind them
        // hold random amounts.
        for (std::size_t box = 0; box < counts.size(); ++box) EXPECT_EQ(boxes[box].Count, counts[box]) << box;
    }
}

TEST(RewardBoxes, TheLastPlaceOfAPickRangeIsNeverDrawn) {
    // With 50 fragments missing, no weapon can be completed by these boxes, so the pick range
    // alone decides which weapon comes up.
    const std::vector<LuckyWeapon> list{{21, 50, 0}, {22, 50, 0}, {23, 50, 0}};
    for (int deal = 0; deal < 100; ++deal) {
        const auto boxes = DealRewardBoxes(list, 300);
        EXPECT_EQ(boxes[0].Id, 21);
        EXPECT_EQ(boxes[1].Id, 21);
        EXPECT_NE(boxes[2].Id, 23) << "a range of 3 over 3 weapons picks from the first two";
        EXPECT_EQ(boxes[3].Id, 1003) << "three weapons fill three boxes";
    }
}

TEST(SlotMachine, FillsTheRingWithDollarsInSlotOrderAndFragmentsNeverBeyondWhatIsMissing) {
    EXPECT_THAT(Ids(FillSlotPrizes({}, 200, 8)), testing::ElementsAre(1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007));
    // Weapon 21 lacks 7 fragments, but a single prize gives 5 at most.
    const auto prizes = FillSlotPrizes({{21, 7, 0}}, 200, 8);
    EXPECT_EQ(Ids(prizes)[0], 21);
    EXPECT_EQ(Counts(prizes)[0], 5);
    EXPECT_EQ(Ids(prizes)[1], 1001) << "one weapon makes one fragment prize";

    const auto two = FillSlotPrizes({{21, 7, 0}, {22, 20, 0}}, 200, 8);
    // Both prizes belong to weapon 21: the first takes 5 of the 7 missing and the second the
    // remaining 2. Had weapon 22 come second, the sum would be larger.
    EXPECT_EQ(two[0].Count + two[1].Count, 7);
}

TEST(SlotMachine, SixSpinsOfAnOpeningStopOnSixDifferentSlots) {
    for (int opening = 0; opening < 50; ++opening) {
        const auto results = DrawSlotResults(8, 6);
        EXPECT_EQ(results.size(), 6u);
        // A set drops repeats, so a size of 6 proves that no slot comes up twice in the two rounds
        // of an opening.
        EXPECT_EQ(std::set<int>(results.begin(), results.end()).size(), 6u);
        EXPECT_THAT(results, Each(Lt(8)));
    }
}

// Gives the tests the lottery rows by their number, counted from 1, and an ownership test that
// answers no for each weapon.
class Lottery : public testing::Test {
protected:
    static const RewardInfo& Rifle(int lottery) { return RewardRandomInfo::RandomInfoRifle().at(lottery); }
    static const RewardInfo& Shotgun(int lottery) { return RewardRandomInfo::RandomInfoShotGun().at(lottery); }
    static bool None(int) { return false; }
};

TEST_F(Lottery, TheDrawFallsInTheBandsOfTheRowsProbabilities) {
    // In this row, rolls from 0 to 20 give one of the weapons 30, 32 and 34, rolls from 21 to 83
    // give weapon 33, 84 and 85 the buff 200, and 86 to 100 the buff 100. Both edges of each band
    // are tried.
    const std::pair<int, std::set<int>> cases[] = {{0, {30, 32, 34}}, {20, {30, 32, 34}}, {21, {33}},  {83, {33}},
                                                   {84, {200}},       {85, {200}},        {86, {100}}, {100, {100}}};
    for (const auto& [r, prizes] : cases) {
        LotteryDraw draw(Rifle(2), None);
        draw.Draw(r);
        EXPECT_TRUE(prizes.contains(draw.Prize())) << r << " gave " << draw.Prize();
        EXPECT_NE(draw.Teaser(), draw.Prize()) << r;
    }
}

TEST_F(Lottery, TheFirstLotteryGivesTheTopWeaponAndTeasesWithAnother) {
    // The lowest, a middle and the highest roll all end in the same prize, so the first lottery
    // does not depend on the roll.
    for (int r : {0, 50, 100}) {
        LotteryDraw draw(Shotgun(1), None);
        draw.Draw(r);
        EXPECT_EQ(draw.Prize(), 26);
        EXPECT_THAT(draw.Teaser(), testing::AnyOf(29, 37));
    }
}

TEST_F(Lottery, OwnedWeaponsAreNeverOfferedAndTheTeaserFallsBackToABuff) {
    const auto highOwned = [](int id) { return id == 30 || id == 32 || id == 34; };
    LotteryDraw middle(Rifle(2), highOwned);
    // A roll of 50 falls in the band of weapon 33, which is still to be had. It is also the last
    // weapon left, so the teaser has to be a buff.
    middle.Draw(50);
    EXPECT_EQ(middle.Prize(), 33);
    EXPECT_THAT(middle.Teaser(), testing::AnyOf(100, 200));

    LotteryDraw all(Rifle(3), [](int) { return true; });
    // A roll of 10 would call for a weapon, but with all of them owned a buff takes its place, and
    // the teaser must then be the other buff.
    all.Draw(10);
    EXPECT_THAT(all.Prize(), testing::AnyOf(100, 200));
    EXPECT_THAT(all.Teaser(), testing::AnyOf(100, 200));
    EXPECT_NE(all.Prize(), all.Teaser());
}

TEST_F(Lottery, TheWheelsFourthIconIsAlwaysThePrize) {
    // Steps of 7 give the rolls 0, 7, 14 and so on up to 98, which reach weapon and buff bands
    // alike.
    for (int r = 0; r <= 100; r += 7) {
        for (const auto* row : {&Rifle(2), &Shotgun(5)}) {
            LotteryDraw draw(*row, [](int id) { return id == 26; });
            draw.Draw(r);
            const auto icons = draw.WheelIcons();
            EXPECT_EQ(icons[3], draw.Prize());
            EXPECT_TRUE(std::ranges::find(icons, draw.Teaser()) != icons.end());
        }
    }
}

}  // namespace

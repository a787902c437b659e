/*
 * Plays the two reward screens in the menus' scene and checks that the balance grows by exactly
 * what they show. The reward boxes pay one box free and three for a video; the slot machine spends
 * three keys on each round of three spins. Both decide their prizes when they open, so a test
 * reads them first and then compares the balance with them. The later tests hand out fragments
 * directly and follow a completed weapon through its offer, which needs a profile that keeps
 * practice weapons.
 */
#include <gmock/gmock.h>

#include <limits>
#include <numeric>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "engine/scene/scene.h"
#include "target_practice/rewards/reward_box_view.h"
#include "target_practice/rewards/reward_rules.h"
#include "target_practice/rewards/reward_tips.h"
#include "target_practice/rewards/slot_machine_view.h"
#include "ui/menus_scene_test.h"
#include "ui/widgets/purchase_tip.h"

namespace {

using engine::FindObject;

// The type of a prize is ignored here, so the sum may be compared with a balance only where each
// prize is in dollars.
int Sum(const std::vector<RewardItemData>& prizes) {
    return std::accumulate(prizes.begin(), prizes.end(), 0,
                           [](int sum, const auto& prize) { return sum + prize.Count; });
}

/// The practice menus' scene, with the tables installed and advertisements started.
class RewardScreen : public MenusSceneTest {
protected:
    RewardScreen() {
        OpenTheMenusWithoutTheMap();
        Step(1);
        startDollars = player.dollars();
    }

    int startDollars = 0;
};

TEST_F(RewardScreen, TheFreeBoxPaysWhatItShowsAndTheVideoPaysTheOtherThreeEachOnce) {
    bool next = false;
    // The static callback is set before the screen exists and refers to a local variable; the
    // press on Next below is what calls it, while that variable is still alive.
    RewardBoxViwe::OnNextLevelAction = [&next] { next = true; };
    const auto boxes = Spawn("UnPack/RewardBoxView")->GetComponent<RewardBoxViwe>();
    Step(1);
    // A copy, because the screen is destroyed by Next while the amounts are still needed for the
    // last check.
    const std::vector<RewardItemData> dealt = boxes->Rewards();
    ASSERT_EQ(dealt.size(), 4u);
    EXPECT_GT(dealt[0].Count, 0);
    EXPECT_FALSE(Shows("Next"));

    StepSeconds(2.5f);
    EXPECT_EQ(player.dollars(), startDollars + dealt[0].Count);
    EXPECT_EQ(TextOf("Boxes/RewardBoxItem/Amount"), "x " + std::to_string(dealt[0].Count));
    ASSERT_TRUE(Shows("More"));

    Press("More");
    StepSeconds(3);
    // One video pays the three remaining boxes together, so with the free one the balance has
    // grown by the sum of all four.
    EXPECT_EQ(player.dollars(), startDollars + Sum(dealt));
    EXPECT_FALSE(Shows("More")) << "the three boxes are bought once";
    StepSeconds(5);

    Press("Next");
    Step(3);
    EXPECT_TRUE(next);
    EXPECT_FALSE(FindObject("RewardBoxView"));
    EXPECT_EQ(player.dollars(), startDollars + Sum(dealt));
}

TEST_F(RewardScreen, AScreenLeftBeforeItsFreeBoxLandsStillPaysThatBoxOnce) {
    const auto screen = Spawn("UnPack/RewardBoxView");
    Step(2);
    // Read while the screen still stands, since its component goes with it.
    const int free = screen->GetComponent<RewardBoxViwe>()->Rewards().front().Count;
    // Nothing has been paid yet, so the amount found at the end can only come after the screen was
    // destroyed.
    EXPECT_EQ(player.dollars(), startDollars);
    engine::Destroy(screen);
    StepSeconds(3);
    // The exact sum rules out both a box that is lost and one that is paid a second time by an
    // animation still under way.
    EXPECT_EQ(player.dollars(), startDollars + free);
}

TEST_F(RewardScreen, TheSlotMachinePaysEachRoundWhatItsThreeSpinsStopOn) {
    // Five keys pay for one round of three and leave two, too few for the second round without the
    // video.
    player.SetKeys(5);
    const auto machine = Spawn("UnPack/SlotMachine")->GetComponent<SlotMachineView>();
    StepSeconds(1);
    // The six stops are fixed at the opening. The first three belong to the first round and the
    // others to the second, so the whole course can be foretold from here.
    const std::vector<int> results = machine->Results();
    ASSERT_EQ(results.size(), 6u);
    // Adds the prizes of one round: paid(0) covers the spins 0 to 2 and paid(3) the spins 3 to 5.
    const auto paid = [&](int first) {
        int sum = 0;
        for (int spin = first; spin < first + 3; ++spin) sum += machine->Prizes()[results[spin]].Count;
        return sum;
    };
    EXPECT_FALSE(Shows("Machine/Close"));

    Press("Ring/Spin");
    StepSeconds(1.5f);
    // The keys are taken as the round starts, 5 - 3 = 2, well before its prizes are shown.
    EXPECT_EQ(player.Keys(), 2);
    ASSERT_TRUE(StepUntil([] { return Shows("SlotMachineReward/Collect"); }, 60));
    EXPECT_EQ(machine->Highlighted(), results[2]);
    EXPECT_EQ(player.dollars(), startDollars + paid(0));
    EXPECT_TRUE(Shows("Machine/Close")) << "the way out comes with the prizes";
    StepSeconds(2);
    Press("Collect");

    // With two keys left, this press leads to the video, which adds three keys before the round
    // takes three. The longer wait leaves room for it.
    Press("Ring/Spin");
    StepSeconds(3);
    ASSERT_TRUE(StepUntil([] { return Shows("SlotMachineReward/Collect"); }, 60));
    EXPECT_EQ(machine->Highlighted(), results[5]);
    EXPECT_EQ(player.Keys(), 2) << "3 keys added by the video, 3 spent";
    EXPECT_EQ(player.dollars(), startDollars + paid(0) + paid(3));
}

TEST_F(RewardScreen, ThePlayerShortOfKeysIsToldSoAndMayLeaveAtOnce) {
    player.SetKeys(2);
    Spawn("UnPack/SlotMachine");
    StepSeconds(1);
    // A machine opened with fewer than three keys offers the way out at once, whereas one with
    // enough keys holds it back until the prizes are shown.
    EXPECT_TRUE(Shows("Machine/Close"));
    Press("Ring/Spin");
    EXPECT_TRUE(engine::FindComponent<PurchaseTip>()) << "the notice that no draw is to be had";
    StepSeconds(3);
    EXPECT_EQ(player.Keys(), 2);
    EXPECT_EQ(player.dollars(), startDollars);
    Press("Machine/Close");
    EXPECT_FALSE(FindObject("SlotMachine"));
}

/// A profile that keeps each practice weapon's state, as it does with `--practice`.
struct KeepingWeapons {
    KeepingWeapons() { Player::keepsPracticeWeapons = true; }
};

// KeepingWeapons comes first in the list because bases are constructed in that order: the flag is
// set before RewardScreen opens the menus. Swapping the two would open them without it.
class WorkingProfile : private KeepingWeapons, public RewardScreen {};

TEST_F(WorkingProfile, FragmentsThatCompleteAWeaponStockItAndOfferItOnce) {
    const int id = 26, most = 5;
    // The limit is lowered to 5, so that prizes of 4 and 1 fragments complete the weapon exactly.
    kestrix::DataService::Instance().weapons().At(id).set_maxfragmentcount(most);
    ASSERT_TRUE(player.IsWeaponInactive(id));
    std::vector<int> completed;
    RewardItemData part, rest;
    part.Init(RewardItemType::WeaponFagments, most - 1, id);
    rest.Init(RewardItemType::WeaponFagments, 1, id);

    GrantReward(part, completed);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(player.weapons(id), kestrix::data::Inactive);
    GrantReward(rest, completed);
    // The first of the two grants reaches 5 and completes the weapon. The second takes the count
    // to 6, which is kept, but must not list the weapon again.
    GrantReward(rest, completed);
    EXPECT_EQ(player.GetFragmentCounts(id), most + 1);
    EXPECT_EQ(player.weapons(id), kestrix::data::InStock);
    EXPECT_THAT(completed, testing::ElementsAre(id));
}

TEST_F(WorkingProfile, APrizeOnTopOfALargeCountHoldsAtTheLargestRatherThanWrapping) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    const int id = 26;
    for (const RewardItemType type : {RewardItemType::Dollars, RewardItemType::WeaponFagments}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Both counts stand one below the largest int, where adding 3 would overflow. Each pass
        // then checks the count that its type of prize feeds.
        player.SetDollars(kLargest - 1);
        player.SetFragmentCounts(id, kLargest - 1);
        RewardItemData prize;
        prize.Init(type, 3, id);
        std::vector<int> completed;
        GrantReward(prize, completed);
        EXPECT_EQ(type == RewardItemType::Dollars ? player.dollars() : player.GetFragmentCounts(id), kLargest);
    }
}

TEST_F(WorkingProfile, ACompletedWeaponIsEquippedOnlyOnceItIsBought) {
    const int kestrel = 14;
    const auto& row = kestrix::DataService::Instance().weapons().At(kestrel);
    const int before = player.GetWeaponInUse(row.weapontype());
    // The round without enough dollars has to come first: it compares the weapon in use with the
    // one from before, which the paid round replaces.
    for (const bool enough : {false, true}) {
        SCOPED_TRACE(enough ? "enough dollars" : "a dollar short");
        player.SetWeaponInStock(kestrel);
        // The two balances lie on either side of the limit: a dollar less than the price is
        // refused, and the exact price is enough and leaves nothing.
        player.SetDollars(row.price() - (enough ? 0 : 1));
        bool closed = false;
        OfferCompletedWeapon(row, false, [&closed] { closed = true; });
        Step(2);
        EXPECT_TRUE(Shows("Gain_weaponNew/Screen/Content/Buy"));
        EXPECT_FALSE(Shows("Gain_weaponNew/Screen/Content/Equip")) << "nothing is equipped before it is paid for";

        Press("Gain_weaponNew/Screen/Content/Buy");
        if (!enough) {
            EXPECT_EQ(TextOf("TipPurchase/Words"), "NO ENOUGH COINS");
            EXPECT_FALSE(Shows("Gain_weaponNew/Screen/Content/Equip"));
            Press("Gain_weaponNew/Screen/Close");
            Step(2);
            EXPECT_TRUE(closed);
            // A refused purchase leaves the weapon in stock, so it can still be bought later.
            EXPECT_EQ(player.weapons(kestrel), kestrix::data::InStock);
            EXPECT_EQ(player.GetWeaponInUse(row.weapontype()), before);
            continue;
        }
        EXPECT_EQ(player.dollars(), 0);
        EXPECT_EQ(player.weapons(kestrel), kestrix::data::Own);
        ASSERT_TRUE(StepUntil([] { return Shows("Gain_weaponNew/Screen/Content/Equip"); }, 5));
        Press("Gain_weaponNew/Screen/Content/Equip");
        Step(2);
        EXPECT_TRUE(closed);
        EXPECT_EQ(player.GetWeaponInUse(row.weapontype()), kestrel);
    }
}

}  // namespace

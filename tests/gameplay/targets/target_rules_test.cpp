/*
 * Checks the rules for dodging, damage, life, projectiles, resource names and distance marks as
 * plain functions, each against a few values around its limits, with no manager or scene.
 */
#include "gameplay/targets/target_rules.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace TargetRules;

TEST(TargetRules, AccuracyCancelsDodge) {
    // The chance is dodge less accuracy: 30 - 10 leaves 20, so a roll of 19.9 dodges and 20 does
    // not. A chance of zero or below never dodges, even on a roll of 0.
    const std::tuple<float, float, float, bool> cases[] = {
        {19.9f, 30, 10, true}, {20, 30, 10, false}, {0, 30, 30, false}, {0, 10, 90, false}, {99.9f, 250, 100, true}};
    for (const auto& [roll, dodge, accuracy, dodged] : cases)
        EXPECT_EQ(IsDodged(roll, dodge, accuracy), dodged) << roll;
}

TEST(TargetRules, DamageRoundsUpAndNeverOverflows) {
    EXPECT_EQ(HeadShotDamage(9), 14);
    EXPECT_EQ(HeadShotDamage(0), 0);

    int damage = 500;
    // Each result is fed into the next call, so the damage has to level off, and low enough that a
    // head shot can still raise it.
    for (int pellet = 0; pellet < 48; ++pellet) damage = CriticalDamage(damage);
    EXPECT_GT(HeadShotDamage(damage), damage);
    EXPECT_GT(damage, 1'000'000'000);
}

TEST(TargetRules, HealingStopsAtFullLifeButNeverHurts) {
    // 90 + 30 is cut to 100, but healing leaves a life of 150 alone. Damage takes 150 to 140,
    // which is then cut to 100.
    const std::tuple<int, int, int> cases[] = {{90, 30, 100}, {150, 10, 150}, {150, -10, 100}, {5, -30, 0}};
    for (const auto& [life, change, after] : cases) EXPECT_EQ(LifeAfterChange(life, change, 100), after) << life;
}

TEST(TargetRules, OnlyASingleAttributeStopsAProjectile) {
    for (const int attrib : {0, 1, 2, 48, 128}) EXPECT_TRUE(StopsProjectiles(attrib)) << attrib;
    // The value is judged as a whole: 1 and 2 each stop a projectile, but their sum 3 does not.
    for (const int attrib : {4, 5, 3, 10}) EXPECT_FALSE(StopsProjectiles(attrib)) << attrib;
}

TEST(TargetRules, AResourceNamesAnOverrideOnlyInThreeParts) {
    const Resource full = ParseResource("Figure#Wave#7");
    EXPECT_EQ(std::tie(full.templateName, full.overrideName, full.overrideIndex), std::tuple("Figure", "Wave", 7));
    for (const char* whole : {"Figure#Wave", "#Wave#7"}) EXPECT_EQ(ParseResource(whole).templateName, whole);
}

TEST(TargetRules, AMarkIsAWholeEntryOfTheList) {
    const std::pair<const char*, bool> cases[] = {
        {"30,50", true}, {"50@2.5", true}, {"150", false}, {"30@50", false}, {"", false}};
    for (const auto& [marks, marked] : cases) EXPECT_EQ(MarksSign(marks, "cmsdistancesign@50"), marked) << marks;
}

}  // namespace

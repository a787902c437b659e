/*
 * Spawns weapons from the data tables and drives them through ArmController and its ArmView. The
 * fill tests pass callbacks in and step the game, because a fill must report its end exactly once
 * whatever speed is set or request comes between. The other tests check the limits on values that
 * items change, the length of a magazine change, and the parts mounted on a weapon.
 */
#include <set>

#include "data/data_service.h"
#include "data/install/un_zip_class.h"
#include "data/records/Weapons.pb.h"
#include "engine/platform/paths.h"
#include "gameplay/shooting/arm_controller.h"
#include "support/game/game_test.h"

namespace {

using engine::Ref;
using kestrix::ArmView;

class Gun : public support::GameTest {
protected:
    Gun() { EXPECT_TRUE(UnZipClass::UnZip(engine::Paths::Package() + "/ReadWritePath.zip", dataFolder.Path())); }

    Ref<ArmController> Take(int weaponId) {
        return Spawn(ArmController::GetWeaponSrc(weaponId))->GetComponent<ArmController>();
    }

    // The IDs are copied out, so the loops over them hold no iterator into the table while weapons
    // are spawned and destroyed.
    static std::set<int> AllWeapons() {
        std::set<int> ids;
        for (const auto& [id, row] : kestrix::DataService::Instance().weapons()) ids.insert(id);
        return ids;
    }
};

TEST_F(Gun, EveryWeaponEndsAFillOnceAtAnySpeedAndCanThenBeFilledAgain) {
    ASSERT_FALSE(AllWeapons().empty());
    for (const int id : AllWeapons()) {
        const Ref<ArmController> arm = Take(id);
        // The same arm is filled twice, so the second pass also shows that the first left it
        // ready. At 1000 the fill is over almost as soon as it begins, and its end must not be
        // missed.
        for (const float speed : {1.0f, 1000.0f}) {
            SCOPED_TRACE(testing::Message() << "weapon " << id << " at speed " << speed);
            // One string records order and number together: an exit that came first or came twice
            // would change the text.
            std::string calls;
            arm->armView->SetFillWeaponSpeed(speed);
            arm->OnWeaponFill(
                5, [&](int rounds) { calls += "enter " + std::to_string(rounds); }, [&] { calls += ", exit"; });
            StepSeconds(2);
            EXPECT_EQ(calls, "enter 5, exit");
            EXPECT_EQ(arm->armView->costBullets(), 0);
            // A weapon of named clips has no animator state to refill by hand from.
            EXPECT_EQ(arm->armView->isManualFill(), arm->armView->testNewModel);
        }
        engine::DestroyNow(arm->GetObject());
    }
}

TEST_F(Gun, NoRequestBeforeOrDuringAFillKeepsItFromEnding) {
    const std::pair<const char*, void (*)(ArmView&)> requests[] = {
        {"Idle", [](ArmView& view) { view.Idle(); }},
        {"Ready", [](ArmView& view) { view.Ready(); }},
        {"Aim", [](ArmView& view) { view.Aim(); }},
        {"Fire", [](ArmView& view) { view.Fire(); }},
        {"Reload", [](ArmView& view) { view.Reload(); }},
        {"LayDown", [](ArmView& view) { view.LayDown(); }},
        {"LayUp", [](ArmView& view) { view.LayUp(); }},
        {"LayDownIdle", [](ArmView& view) { view.LayDownIdle(); }},
        {"hiding",
         [](ArmView& view) {
             view.GetObject()->SetActive(false);
             view.GetObject()->SetActive(true);
         }},
    };
    for (const auto& [beforeName, before] : requests) {
        for (const auto& [duringName, during] : requests) {
            // With 0 the request arrives in the same step as the fill, before the game has
            // advanced at all. Nine requests before, nine during and three gaps make 243 runs,
            // each with a fresh weapon.
            for (const int stepsBetween : {0, 1, 30}) {
                const Ref<ArmView> view = Take(40)->armView;
                before(*view);
                Step(2);
                int ends = 0;
                view->Fill(3, nullptr, [&] { ++ends; });
                Step(stepsBetween);
                during(*view);
                StepSeconds(2);
                EXPECT_EQ(ends, 1) << beforeName << ", Fill, " << stepsBetween << " steps, " << duringName;
                engine::DestroyNow(view->GetObject());
            }
        }
    }
}

TEST_F(Gun, ALaterRequestReplacesTheCallbackOfAnEarlierOne) {
    const Ref<ArmView> view = Take(40)->armView;
    view->Aim();
    Step(10);
    std::string calls;
    // No step lies between the two requests, so the first callback has to be dropped, not called
    // early or queued.
    view->Idle([&] { calls += "first"; });
    view->Idle([&] { calls += "second"; });
    Step(10);
    EXPECT_EQ(calls, "second");
}

TEST_F(Gun, ItemsChangeItsValuesWithinTheirLimits) {
    const Ref<ArmController> arm = Take(40);
    arm->ReplaceAttackVal(7);
    arm->AddAttackPercent(50);
    // 7 raised by 50 percent is 10.5, which becomes 11.
    EXPECT_EQ(arm->currHitDamage, 11);
    arm->ReplaceAttackVal(300);
    arm->ReplaceAttackPercent(7);
    // Replacing the percentage discards the earlier 50 percent as well: 7 percent of 300 is 21.
    EXPECT_EQ(arm->currHitDamage, 21);
    arm->AddAttackVal(-1000);
    EXPECT_EQ(arm->currHitDamage, 0);

    arm->AddCurrentCrit(50);
    arm->AddCurrentCrit(50);
    arm->ReplaceCurrentCrit(0);
    // The two additions survive the replacement by 0, but their sum of 100 is held at 60.
    EXPECT_EQ(arm->currCritRate, 60);

    arm->AddReloadSpeed(90);
    // Taking off 90 percent would leave 0.1, so the factor stops at 0.5.
    EXPECT_EQ(arm->changeMagazineSpeed, 0.5f);
}

TEST_F(Gun, AReloadItemShortensTheChangeOfMagazine) {
    const Ref<ArmController> arm = Take(40);
    const auto stepsOfAChange = [&] {
        bool done = false;
        int steps = 0;
        arm->OnWeaponFill(5, nullptr, [&] { done = true; });
        // The limit of 600 steps turns a fill that never ends into a failure instead of a hang:
        // both counts would be 600, and 300 is expected of the second.
        for (; !done && steps < 600; ++steps) Step();
        return steps;
    };
    const int plain = stepsOfAChange();
    arm->AddReloadSpeed(50);
    // The tolerance is a tenth of the plain change; if that took 60 steps, 24 to 36 would pass.
    EXPECT_NEAR(stepsOfAChange(), plain / 2, plain / 10);
}

TEST_F(Gun, APartTakesThePlaceOfTheLastOnItsMount) {
    const Ref<ArmController> arm = Take(43);
    const Ref<engine::Transform> mount = arm->GetTransform()->FindDeep("Laser");
    arm->AttachToGun("LaserSight_01", "Laser");
    arm->AttachToGun("LaserSight_02", "Laser");
    // A mount that does not exist must leave the part on Laser untouched.
    arm->AttachToGun("LaserSight_01", "NoSuchMount");
    arm->DisplayGunMagzine("Extended", "MagazineMount");
    // The step gives the replaced part time to leave the mount before the children are counted.
    Step();

    ASSERT_EQ(mount->ChildCount(), 1);
    EXPECT_EQ(mount->Child(0)->Name(), "LaserSight_02");
    EXPECT_TRUE(arm->GetTransform()->FindDeep("Extended")->Node().ActiveInHierarchy());
}

}  // namespace

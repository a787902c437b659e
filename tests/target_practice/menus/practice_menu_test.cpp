/*
 * Walks through the practice menus as a player would: the level map, the entry dialog, the
 * settings and the way to the shop and back. Buttons are pressed by their path in the scene, and
 * the outcome is read from the components that then exist and from static state such as the
 * player's profile, the stamina and the sound switches. As that state is shared, the tests set the
 * values they depend on before the press that uses them. The weapon tests open the menus
 * themselves, because the weapon to equip must be in place first.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/data_service.h"
#include "data/profile/physical_contrl.h"
#include "data/profile/player_proxy.h"
#include "data/records/Weapons.pb.h"
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/platform/files.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/prvent_multiple_call.h"
#include "framework/sound/sound_controller.h"
#include "target_practice/menus/challenge_item.h"
#include "target_practice/menus/enter_view_panel.h"
#include "target_practice/menus/game_view.h"
#include "target_practice/menus/setting_view.h"
#include "ui/menus/menu_test.h"

namespace {

using engine::Ref;
using QV::Sound::MuteType;

/// The "Game" scene of a returning player, with the launch option of the target-practice menus.
class PracticeMenus : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenPracticeMenus();
    }

    // Null when the map has no cell for that id, so a test can ask whether a level is there at
    // all.
    static Ref<engine::Button> Level(int id) {
        const auto cell = engine::FindObject(fmt::format("Level{}/Level", id));
        return cell ? cell->GetComponent<engine::Button>() : nullptr;
    }
    // Looked up afresh at each call, so it gives null once the dialog has gone.
    static Ref<EnterViewPanel> Entry() { return engine::FindComponent<EnterViewPanel>(); }
};

class ArmedWeapon : public MenuTest {
protected:
    // Set in the constructor because that runs before SetUp, so the flag already holds while the
    // menus' data is prepared. The destructor runs after TearDown and puts it back for the other
    // tests.
    ArmedWeapon() { Player::keepsPracticeWeapons = true; }
    ~ArmedWeapon() override { Player::keepsPracticeWeapons = false; }
};

TEST_F(ArmedWeapon, TheWeaponThatABattleLeftIsEquippedOnceTheMenusOpenAndTheCombatGunStays) {
    const int combatGun = Player::instance().GetWeaponInUseCS();
    // Must come before the menus open, since opening them is what equips this weapon and sets the
    // value back to 0.
    UIManager::SetCurrUseWeapon(38);
    OpenPracticeMenus();
    ASSERT_TRUE(engine::FindComponent<GameView>());
    EXPECT_EQ(Player::instance().GetWeaponInUse(kestrix::data::Shotgun), 38);
    EXPECT_EQ(UIManager::CurrUseWeapon(), 0);
    EXPECT_EQ(Player::instance().GetWeaponInUseCS(), combatGun);
}

TEST_F(MenuTest, NoWeaponLeftToEquipLeavesTheCombatGunAsItWas) {
    // A trial weapon won where the profile keeps no practice weapon leaves "none in use" to equip.
    const int combatGun = Player::instance().GetWeaponInUseCS();
    // -1 must be cleared like a real id, but without being equipped: it names no weapon.
    UIManager::SetCurrUseWeapon(-1);
    OpenPracticeMenus();
    ASSERT_TRUE(engine::FindComponent<GameView>());
    EXPECT_EQ(UIManager::CurrUseWeapon(), 0);
    EXPECT_EQ(Player::instance().GetWeaponInUseCS(), combatGun);
}

TEST_F(PracticeMenus, OpenOnTheLevelMapWithTheFirstLevelPassedAndTheSecondNext) {
    ASSERT_TRUE(engine::FindComponent<GameView>());
    EXPECT_FALSE(Shows("MainMapPanel"));
    EXPECT_TRUE(Shows("Practice/Content/Header/Dollars"));
    // The practice levels alone, numbered by their places: the combat stages' rows are no levels here.
    EXPECT_FALSE(Level(1));
    // Fourteen practice levels, of which the first two can be played: 101 is passed and 102 is
    // next.
    for (int id = 101; id <= 114; ++id) {
        ASSERT_TRUE(Level(id)) << id;
        EXPECT_EQ(Level(id)->Interactable(), id <= 102) << id;
    }
    // The plate shows the level's place on the map, 2, and not its id, 102.
    EXPECT_EQ(TextOf("Level102/Level/Plates/Plain/Figure"), "2");
}

TEST_F(PracticeMenus, ALevelOpensItsEntryDialogWhosePlayStartsItOnlyWithStamina) {
    Press("Level102/Level");
    ASSERT_TRUE(Entry());
    EXPECT_EQ(TextOf("LeveLEnterInfo/Panel/Level/Number"), "2");

    PhysicalContrl::physicalVaule = 0;
    Press("LeveLEnterInfo/Panel/Play");
    Step(2);
    EXPECT_FALSE(Entry()) << "without stamina the dialog goes and the level does not start";
    // entry() still refuses, so the guard against double presses is held after the failed start.
    // It is released by hand here so that the presses below get through.
    EXPECT_FALSE(PrventMultipleCall::entry());
    PrventMultipleCall::reset();
    ASSERT_TRUE(Shows("PhysicalVauleCountDownNew/Panel")) << "the energy panel comes in its place";
    Press("PhysicalVauleCountDownNew/Panel/Close");
    Step(2);

    Press("Level102/Level");
    int started = 0;
    // Opens the dialog again with a callback of the test's own, so that Play records the level's
    // id here.
    Entry()->Open(*kestrix::DataService::Instance().challengeDataCfgs().Find(102),
                  [&](const ProChallengeData& level) { started = level.ID; });
    PhysicalContrl::physicalVaule = 3;
    Press("LeveLEnterInfo/Panel/Play");
    EXPECT_EQ(started, 102);
}

TEST_F(PracticeMenus, TheSettingsSwitchMusicAndSoundApartAndSaveBoth) {
    Press("Dock/Gear");
    StepSeconds(0.5f);
    const auto music = engine::FindObject("Music/Face/Icon")->GetComponent<engine::Image>();
    const auto sound = engine::FindObject("Sound/Face/Icon")->GetComponent<engine::Image>();
    // The sprite of music that is on, kept to compare with after the presses.
    const auto musicOn = music->GetSprite();

    Press("Settings/Panel/Music");
    EXPECT_NE(music->GetSprite(), musicOn);
    // Each button changes its own part of the mute state and leaves the other: the three presses
    // lead to BG, then ALL, then SoundEff.
    EXPECT_EQ(PlayerProxy::Instance().MuteType(), MuteType::BG);
    EXPECT_TRUE(SoundController::IsSoundOn()) << "the effects still sound";

    Press("Settings/Panel/Sound");
    EXPECT_EQ(PlayerProxy::Instance().MuteType(), MuteType::ALL);
    EXPECT_FALSE(SoundController::IsSoundOn());

    Press("Settings/Panel/Music");
    EXPECT_EQ(music->GetSprite(), musicOn);
    EXPECT_EQ(PlayerProxy::Instance().MuteType(), MuteType::SoundEff);

    // Read back from the file on disk, which shows that the presses themselves saved the settings;
    // the test makes no call to save.
    const auto saved = nlohmann::json::parse(engine::Files::Read(dataFolder.Path() + "/NudraData.bin").value());
    EXPECT_EQ(saved["GlobalConfig"]["muteMask"], static_cast<int>(MuteType::SoundEff));
    // Remains true although the effects are muted: the muting is recorded in muteMask alone.
    EXPECT_EQ(saved["GlobalConfig"]["isSoundOn"], true);
    (void)sound;
}

TEST_F(PracticeMenus, TheShopButtonLeavesTheMenusForTheShopWhoseBackButtonBringsThemBack) {
    Press("Dock/Shop");
    Step(2);
    EXPECT_FALSE(engine::FindComponent<GameView>());
    // The same button leads to the backpack or to the shop, depending on this flag, so the test
    // accepts the one that the flag calls for.
    ASSERT_TRUE(Shows(UIManager::isOpenBackPack ? "BackpackPanel/Screen" : "ShopPanel/Screen"));
    Press("Screen/Back");
    Step(3);
    EXPECT_TRUE(engine::FindComponent<GameView>());
    EXPECT_TRUE(Shows("Practice/Content/Dock/Shop"));
    // Whichever of the two was open must be gone, not merely covered by the menus.
    EXPECT_FALSE(Shows("ShopPanel") || Shows("BackpackPanel"));
}

}  // namespace

#include <gmock/gmock.h>

#include "data/records/PlayerInfo.pb.h"
#include "support/game/driver.h"
#include "support/temp_folder.h"

namespace {

/// A practice level straight from the command line, with the weapons of "player.bin": two of the level's kind offer the
/// weapon button.
TEST(BattleWeaponPanel, ListsTheOwnedWeaponsOfTheLevelsKindWithTheOneInTheHandMarked) {
    namespace data = kestrix::data;
    const struct {
        int level;
        std::vector<int> owned;
        int inUse;
        std::vector<std::string> listed;
        std::string inHand;
        std::string picture;
        std::string locale;
    } cases[] = {
        // Owned shotguns and combat guns stay off a rifle level; the rifles follow the shop's order, not the order
        // they were bought in.
        {101, {7, 27, 31, 40, 1, 2, 14}, 14, {"1", "14", "7", "31"}, "14", "weapon-panel-rifles", "en_US.UTF-8"},
        // A shotgun level lends the first shotgun to a player who has not bought it, and the panel shows it in hand.
        {106, {2, 27, 1}, 27, {"23", "27", "2"}, "23", "weapon-panel-shotguns", "ar_EG.UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const support::TempFolder folder;
        data::PlayerInfo profile;
        profile.set_hp(5);
        for (const int id : c.owned) {
            auto& owned = *profile.add_weapons();
            owned.set_key(id);
            owned.set_value(data::Own);
        }
        for (const auto& [type, id] : {std::pair{0, c.inUse}, std::pair{2, c.inUse}}) {
            auto& inUse = *profile.add_weaponsinuse();
            inUse.set_key(type);
            inUse.set_value(id);
        }
        folder.Write("player.bin", profile.SerializeAsString());
        support::Driver game({.dataFolder = folder.Path(),
                              .locale = c.locale,
                              .moreArguments = {"--practice-level", std::to_string(c.level), "--shots"}});
        game.Step(420);
        ASSERT_FALSE(game.Do("tap ShootRootPanel/Weapon").contains("error")) << "two weapons of the kind offer it";
        game.Step(40);

        std::vector<std::string> listed, marked;
        for (const support::Json& cell : game.Find("WeaponSysItem")) {
            const std::string path = cell["path"];
            listed.push_back(path.substr(path.rfind('/') + 1));
        }
        for (const support::Json& image : game.Find("Image")) {
            const std::string path = image["path"];
            if (path.ends_with("/Face/Equipped")) marked.push_back(path);
        }
        EXPECT_EQ(listed, c.listed);
        ASSERT_EQ(marked.size(), 1u);
        EXPECT_THAT(marked[0], testing::EndsWith("/Weapons/" + c.inHand + "/Face/Equipped"));
        const support::Json ui = game.Do("ui");
        for (const support::Json& text : ui["texts"]) EXPECT_EQ(text["sound"], true) << text;
        game.Screenshot(c.picture);
        EXPECT_EQ(game.Step()["errors"], 0);
    }
}

}  // namespace

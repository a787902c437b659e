/*
 * Checks that the shop's unlock levels and the weapons given by practice levels agree, on the
 * tables as the game itself loads them. The fixture indexes the practice levels by map place; the
 * test then looks up each shop weapon's level there, and afterwards goes through the levels for
 * weapons that videos unlock.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/data_core.h"
#include "data/data_service.h"
#include "data/records/GamePredata.pb.h"
#include "data/ui_manager.h"
#include "support/game/game_test.h"
#include "support/game/shipped_tables.h"

namespace {

namespace data = kestrix::data;

/// A new player holds these, and the shop shows no level for them.
const std::set<int> kStarting = {1, 23};
/// The map gives these on the way into their levels, so that no win needs to unlock them.
const std::set<int> kGifts = {2, 16};

bool UnlockedByVideos(int weapon) {
    return std::ranges::count(UIManager::RewardWeaponDic, weapon, &std::pair<int, int>::first) > 0;
}

class PracticeTables : public support::GameTest {
protected:
    PracticeTables() {
        LoadScene("Splash");
        // The levels are read only after this wait, because the index below is built once and
        // never refreshed.
        EXPECT_TRUE(StepUntil([] { return QV::Data::DataCore::Instance().DataReady(); }));
        for (const auto& [id, level] : kestrix::DataService::Instance().levels()) {
            // Two levels with the same place would overwrite one another here, which the test
            // notices as a count that is too small.
            if (level->realid() > 0 && id > 100) places[level->realid()] = level.get();
        }
    }
    /// The practice levels by their places on the map.
    std::map<int, const data::Level*> places;
};

TEST_F(PracticeTables, EveryWeaponOfTheShopUnlocksOnALevelOfTheMapThatGivesItAndNoLevelGivesOneThatVideosUnlock) {
    ASSERT_EQ(places.size(), support::PracticeLevelIds().size()) << "the game reads every level of the tables";
    // The keys are distinct and above 0, so a largest key equal to the count leaves no gap: places
    // 1, 2 and 4 would give 4 against 3.
    EXPECT_EQ(places.rbegin()->first, static_cast<int>(places.size())) << "places run from 1 without gaps";
    for (const auto& [id, weapon] : kestrix::DataService::Instance().weapons()) {
        const bool practice = weapon->weapontype() == data::Riflt || weapon->weapontype() == data::Shotgun;
        if (!weapon->iscommon() || !practice || kStarting.contains(id)) continue;
        SCOPED_TRACE(weapon->name());
        const int unlock = weapon->unlocklevel();
        EXPECT_GE(unlock, 1) << "the shop shows its level";
        EXPECT_LE(unlock, static_cast<int>(places.size())) << "the shop shows a level that exists";
        // The range checks above don't stop the test, so a place outside the map is skipped here
        // before the lookup below could insert a null level for it.
        if (kGifts.contains(id) || UnlockedByVideos(id) || !places.contains(unlock)) continue;
        bool given = false;
        for (const auto& item : places[unlock]->rewardeditems()) given |= item.subtype() == id;
        EXPECT_TRUE(given) << "level " << unlock << " puts it in the shop";
    }
    for (const auto& [place, level] : places) {
        for (const auto& item : level->rewardeditems()) {
            if (item.type() != data::WeaponItem) continue;
            EXPECT_FALSE(UnlockedByVideos(item.subtype()))
                << "level " << place << ": its result would show an empty carousel";
        }
    }
}

}  // namespace

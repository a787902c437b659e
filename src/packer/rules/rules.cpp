/*
 * Holds the table of rules and runs them in its order, handing each to the checker's Try with the
 * same checker, through which they report. Three short rules about files and sounds are defined
 * here too; the others come from the included headers.
 */
#include "packer/rules/rules.h"

#include <fmt/core.h>

#include "app/start.h"
#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "packer/check/checker.h"
#include "packer/rules/battle_rules.h"
#include "packer/rules/name_rules.h"

namespace packer {
namespace {

void FirstSceneExists(Checker& checker) {
    const std::string path = fmt::format("scenes/{}.yaml", kFirstScene);
    if (!checker.Content().FindFile(path)) checker.Report(path, "the game starts with this scene, but it is missing");
}

void NoFirstVariant(Checker& checker) {
    for (const auto& [path, bytes] : checker.Files()) {
        if (path.starts_with("ReadWritePath/v1/")) checker.Report(path, "variant 1 would overwrite the tables");
    }
}

void SoundRowsHaveClips(Checker& checker) {
    const auto table = checker.Content().FindFile("tables/Sound.yaml");
    // Content without this table passes. A row without a name does not: Require demands one.
    if (!table) return;
    const engine::Value sounds = table->ReadYaml();
    for (const engine::Value& row : sounds["rows"].AsList()) {
        const std::string& name = row.Require("name").AsText();
        if (!engine::Resources::Exists<engine::AudioClip>("Sound/" + name)) {
            checker.Report(row.Where(), fmt::format("there is no sound named '{}'", name));
        }
    }
}

// A rule runs only if it is listed here; declaring it in a header is not enough.
constexpr void (*kRules[])(Checker&) = {
    FirstSceneExists,       NoFirstVariant,   SoundRowsHaveClips,     RowsNameResources,
    ScreensCarryTheirParts, MonstersCanFight, PathsServeTheMonsters,  RoomsCanBeFoughtIn,
    EventsNameResources,    EquipmentCanFire, WeaponPanelShowsOneGun,
};

}  // namespace

void CheckRules(Checker& checker) {
    for (const auto rule : kRules) checker.Try([&] { rule(checker); });
}

}  // namespace packer

/*
 * Runs the rule families over one loaded table set and adds each breach to `problems`, carrying on
 * afterwards so that one run can report many. `CheckRules` builds a short-lived `Rules` that only
 * refers to the set and the problem list, so both must outlive the call. The essentials are
 * checked here: fixed rows, the tuning values and the translated texts. `CheckTranslated` also
 * serves the item descriptions in the monster rules.
 */
#include "packer/tables/rules.h"

#include <algorithm>

namespace packer::tables {
namespace {

constexpr int kStandardEquipment = 100;
constexpr int kLoginString = 1;
constexpr int kTouchTipString = 3;
constexpr int kRatingText = 20000;
constexpr int kTooFewCoinsText = 20001;

bool IsSelectable(const std::string& column) {
    return column != "id" && column != "fil" && column != "my" && column != "br";
}

}  // namespace

void CheckRules(const TableSet& set, Problems& problems) {
    Rules rules(set, problems);
    rules.CheckEssentials();
    rules.CheckWeapons();
    rules.CheckStages();
    rules.CheckMonsters();
}

void Rules::CheckEssentials() {
    CheckTuning();
    RequireIn(set.bows.Contains(kStandardEquipment), "tables/Bow", "row 100 is missing");
    RequireIn(set.crosshairs.Contains(kStandardEquipment), "tables/Crosshair", "row 100 is missing");
    RequireIn(set.arrows.Contains(kStandardEquipment), "tables/Arrow", "row 100 is missing");

    for (const int id : {kLoginString, kTouchTipString}) {
        const StringConfigData* row = set.strings.Find(id);
        RequireIn(row && !row->text.empty(), "tables/String", fmt::format("row {} is missing or empty", id));
    }
    for (const auto type : {Enum_EffectType::ReduceWind, Enum_EffectType::Power, Enum_EffectType::AimingSpeed}) {
        const auto isOfType = [type](const auto& entry) { return entry.second->EffectType == type; };
        RequireIn(std::ranges::any_of(set.itemEffects, isOfType), "tables/ItemEffect",
                  "ReduceWind, Power and AimingSpeed each need a row");
    }
    for (const int id : {kRatingText, kTooFewCoinsText}) {
        const auto* text = game.languageDatas.Find(id);
        RequireIn(text, "texts", fmt::format("text {} is missing", id));
        if (text) CheckTranslated(*text);
    }
}

void Rules::CheckTuning() {
    const kestrix::data::GamePredata& tuning = *set.predata;
    const bool written = set.places.contains(&tuning);
    RequireIn(written, "tables/tuning.yaml", "the file is missing");
    // `Require` finds a row's place with `at`, which throws for a row that has none, so the checks
    // below must not run for a tuning file that was never read.
    if (!written) return;

    Require(tuning.shotgunsensitivity() != 0 && tuning.csgunsensitivity() != 0 && tuning.shotgunrange() != 0, tuning,
            "shotgunSensitivity, csGunSensitivity and shotgunRange must not be 0");
    const auto& crosshair = tuning.crosshairtrans();
    Require(crosshair.has_position() && crosshair.has_rotation() && crosshair.has_scale(), tuning,
            "crosshairTrans needs position, rotation and scale");
}

void Rules::CheckTranslated(const kestrix::data::LanguageData& text) {
    std::string missing;
    // Walking the descriptor means that a column added to the message is checked without a change
    // here.
    for (int i = 0; i < text.GetDescriptor()->field_count(); ++i) {
        const auto* column = text.GetDescriptor()->field(i);
        if (IsSelectable(column->name()) && !text.GetReflection()->HasField(text, column))
            missing += " " + column->name();
    }
    // Each name in `missing` brings its own leading space, so the format has none before the last
    // braces.
    Require(missing.empty(), text, "text {} lacks the columns{}", text.id(), missing);
}

}  // namespace packer::tables

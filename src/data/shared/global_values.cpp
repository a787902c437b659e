/*
 * Picks texts in the device's language, shortens large amounts for display, keeps the assessment
 * level in the preferences, and carries older progress over to dollars and to the weapon stock.
 * The carrying over changes both the profile and the preferences, where marks keep finished work
 * from being done again.
 */
#include <algorithm>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Texts.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/global.h"

using engine::Preferences;

namespace {

constexpr std::string_view kEvaluationKey = "Evaluation";

// The reference points into `row` and lives no longer than it. An empty text is returned as it is,
// without falling back to English.
const std::string& TextIn(engine::SystemLanguage language, const kestrix::data::LanguageData& row) {
    using enum engine::SystemLanguage;
    switch (language) {
        case Arabic: return row.ar();
        // Chinese without a script counts as simplified.
        case Chinese:
        case ChineseSimplified: return row.cnzh();
        case ChineseTraditional: return row.cntw();
        case Dutch: return row.nl();
        case Finnish: return row.fi();
        case French: return row.fr();
        case German: return row.de();
        case Hungarian: return row.hu();
        case Indonesian: return row.idn();
        case Italian: return row.it();
        case Japanese: return row.jp();
        case Korean: return row.kr();
        case Norwegian: return row.no();
        case Polish: return row.pl();
        case Portuguese: return row.pt();
        case Romanian: return row.ro();
        case Russian: return row.ru();
        case Slovak: return row.sk();
        case Spanish: return row.es();
        case Swedish: return row.se();
        case Thai: return row.th();
        case Turkish: return row.tr();
        case Vietnamese: return row.vi();
        default: return row.en();
    }
}

void MigrateWeapon(const kestrix::data::Weapon& weapon, int level) {
    Player& player = Player::instance();
    // Weapon 16 is given from level 26 and weapon 2 from level 39. The preference written here
    // makes the weapon known below, so it is not put in stock as well.
    if ((level > 25 && weapon.id() == 16) || (level > 38 && weapon.id() == 2)) {
        player.SetWeaponOwn(weapon.id());
        Preferences::SetInt(weapon.name(), 1);
    }
    // Either trace is enough: a preference under the weapon's name or an entry in the profile.
    const bool known =
        Preferences::HasKey(weapon.name()) ||
        std::ranges::count(player.info().weapons(), weapon.id(), &kestrix::data::PlayerInfo::WeaponsEntry::key) > 0;
    if (level >= weapon.unlocklevel() && !known && weapon.price() != 0) {
        player.SetLevelRewardGainCount(weapon.unlocklevel(), 1);
        // The value matters less here than the key: its presence makes the next run pass this
        // weapon over.
        Preferences::SetInt(weapon.name(), -1);
        player.SetWeaponInStock(weapon.id());
    }
}

}  // namespace

std::string Global::GetLanguage(int id) {
    // Ids below 1 are not looked up and end like unknown ones, with a log entry and an empty text.
    const auto* row = id >= 1 ? kestrix::DataService::Instance().languageDatas().Find(id) : nullptr;
    if (row) return TextIn(engine::Device::Language(), *row);
    engine::Log::Error("GetLanguage id is not in language:{}", id);
    return "";
}

std::string Global::CurrencyScaleConversion(int count) {
    // 99999 stays "99999" and 123456 becomes "123.456K". Negative amounts are written in full.
    return count < 100000 ? std::to_string(count) : fmt::format("{:.7g}K", static_cast<float>(count) / 1000);
}

int Global::assessmentLevel() {
    // The first read stores the default, so a later change of `isNewEvaluate` does not move the
    // level.
    if (!Preferences::HasKey(kEvaluationKey)) SetAssessmentLevel(UIManager::isNewEvaluate ? 7 : 25);
    return Preferences::GetInt(kEvaluationKey);
}

void Global::SetAssessmentLevel(int level) {
    Preferences::SetInt(kEvaluationKey, level);
}

void Global::ReplacementOfmonetarySystem() {
    constexpr std::string_view kDoneKey = "MONETARY_SYSTEM_REAPLACE";
    constexpr std::int64_t kDollarsPerCoin = 300;
    if (!Preferences::HasKey(kDoneKey)) {
        Player& player = Player::instance();
        // The product is taken in 64 bits and then clamped: 20 coins give 6000 dollars, and more
        // than 7158278 coins give the largest int. This must come before the coins are taken away.
        player.SetDollars(
            static_cast<int>(engine::Clamp<std::int64_t>(player.coins() * kDollarsPerCoin, INT32_MIN, INT32_MAX)));
        player.SetCoins(-player.coins(), "handler old gold system with dollars");
        Preferences::SetInt(kDoneKey, 1);
    }
    // The currency step above runs in either case; only the weapons depend on this switch.
    if (UIManager::isOpenBackPack) return;

    for (const auto& [id, weapon] : kestrix::DataService::Instance().weapons()) {
        if (!weapon->iscommon() || weapon->weapontype() == kestrix::data::Machinegun) continue;
        MigrateWeapon(*weapon, PlayerProxy::Instance().maxlevel());
    }
}

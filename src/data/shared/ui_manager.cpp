/*
 * Holds the state that screens share: the weapon in use, winnings not yet paid out, daily counts
 * and weapon offers. Winnings gather through AddTempCurrency, which also settles a won level,
 * until HandleTempCurrency moves them to the balances. Both group their changes into one save.
 */
#include "data/ui_manager.h"

#include <algorithm>
#include <ctime>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/Levels.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/shared/practice_values.h"
#include "data/shared/result_bar.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"

using engine::Preferences;
using kestrix::DataService;
using kestrix::data::Weapon;

namespace {

constexpr std::string_view kArmedWeaponKey = "ARMED_WEAPON";
constexpr std::string_view kTempCoinsKey = "TEMP_COINS";
constexpr std::string_view kTempDiamondsKey = "TEMP_DIAMONDS";

constexpr std::array<int, 0> sniperRifleList{};

// Reading a missing key also creates it with 0, so a later HasKey finds it.
int ReadOrCreate(std::string_view key) {
    if (!Preferences::HasKey(key)) Preferences::SetInt(key, 0);
    return Preferences::GetInt(key);
}

/// A missing one reads as 0, which the profile need not be written for.
int PendingCurrency(std::string_view key) {
    if (!Player::keepsPracticeWeapons) return ReadOrCreate(key);
    return PracticeValues::Get(key);
}

/// Today's midnight as text, which is also the key of today's count.
std::string CurrDateTime() {
    const auto now = static_cast<std::time_t>(engine::Time::UnixNow());
    std::tm today{};
    // Local time, so the count starts anew at the player's own midnight.
    localtime_r(&now, &today);
    const std::string text =
        fmt::format("{:02}/{:02}/{} 00:00:00", today.tm_mon + 1, today.tm_mday, today.tm_year + 1900);
    Preferences::SetString("CURRDATATIME", text);
    return text;
}

}  // namespace

// Holds 25 ids: 33705 to 33730 without 33708.
const std::vector<int> UIManager::targetID = [] {
    std::vector<int> ids;
    for (int id = 33705; id <= 33730; ++id) {
        if (id != 33708) ids.push_back(id);
    }
    return ids;
}();

std::string UIManager::DungeonTemplate(std::string_view name) {
    return (isHorizontalVersion ? "UnPack/DungeonPorTrait/" : "UnPack/Dungeon/") + std::string(name);
}

bool UIManager::IsSniperRifle(int weaponId) {
    return std::ranges::count(sniperRifleList, weaponId) > 0;
}
bool UIManager::IsSniperRifle() {
    return IsSniperRifle(Player::instance().GetWeaponInUseCS());
}

// Needs level 4 or higher and at least one reward weapon that is not yet owned.
bool UIManager::IsOpenAdRewardFun() {
    return !GetAdRewardWeaponList().empty() && PlayerProxy::Instance().maxlevel() > 3;
}

std::vector<int> UIManager::GetAdRewardWeaponList() {
    std::vector<int> ids;
    for (const auto& [id, advertisements] : RewardWeaponDic) {
        if (!Player::instance().IsWeaponOwn(id)) ids.push_back(id);
    }
    return ids;
}

// 0 means that the weapon is not in the list.
int UIManager::GetAdRewardUnlockCount(int weaponId) {
    const auto entry = std::ranges::find(RewardWeaponDic, weaponId, &std::pair<int, int>::first);
    return entry == RewardWeaponDic.end() ? 0 : entry->second;
}

// Ownership of this weapon is not tested: an owned one still counts while another is left to earn.
bool UIManager::IsAdRewardWeapon(int weaponId) {
    return IsOpenAdRewardFun() && GetAdRewardUnlockCount(weaponId) > 0;
}

int UIManager::CurrUseWeapon() {
    return ReadOrCreate(kArmedWeaponKey);
}
void UIManager::SetCurrUseWeapon(int weaponId) {
    Preferences::SetInt(kArmedWeaponKey, weaponId);
}
int UIManager::RewardExhibitionCount() {
    // The key contains the date, so a new day finds no entry and starts at 0.
    return ReadOrCreate(CurrDateTime());
}
void UIManager::SetRewardExhibitionCount(int count) {
    Preferences::SetInt(CurrDateTime(), count);
}
int UIManager::TempCoins() {
    return PendingCurrency(kTempCoinsKey);
}
void UIManager::SetTempCoins(int amount) {
    PracticeValues::Set(kTempCoinsKey, amount);
}
int UIManager::TempDiamonds() {
    return PendingCurrency(kTempDiamondsKey);
}
void UIManager::SetTempDiamonds(int amount) {
    PracticeValues::Set(kTempDiamondsKey, amount);
}

void UIManager::AddTempCurrency(int coins, int diamonds, bool won) {
    // Holds the save back so that the winnings, the passed level and its bar reward go out
    // together.
    const Player::SaveTogether together(Player::instance());
    // A sum of 0 writes nothing, and a sum beyond the range of int stops at its limit.
    if (coins != 0) SetTempCoins(engine::SaturatingAdd(TempCoins(), coins));
    if (diamonds != 0) SetTempDiamonds(engine::SaturatingAdd(TempDiamonds(), diamonds));
    if (!won) return;
    // Must come first: the bar reward reads the highest level passed, which has to count this one.
    PlayerProxy::Instance().PassPracticeLevel();
    ResultBar::PayWithSettlement();
}

void UIManager::HandleTempCurrency() {
    if (!HasTempCurrency()) return;
    Player& player = Player::instance();
    // Adding and clearing belong in one save. Apart, a kill between them could leave the winnings
    // both paid and pending, to be paid again.
    const Player::SaveTogether together(player);
    player.SetDollars(engine::SaturatingAdd(player.dollars(), TempCoins()));
    player.SetDiamonds(engine::SaturatingAdd(player.diamonds(), TempDiamonds()));
    OnClearCurrency();
}

void UIManager::OnClearCurrency() {
    // Also runs inside the group that HandleTempCurrency has opened.
    const Player::SaveTogether together(Player::instance());
    SetTempDiamonds(0);
    SetTempCoins(0);
}

// The pointers belong to the rows of the weapon table and must not be deleted or kept beyond them.
std::vector<const Weapon*> UIManager::GetLuckyDrawList() {
    const Player& player = Player::instance();
    std::vector<const Weapon*> offers;
    for (const auto& [id, weapon] : DataService::Instance().weapons()) {
        // With 30 fragments required, 29 still qualify and 30 do not. A requirement of 0 leaves
        // the weapon out.
        const bool incomplete =
            weapon->rewardfragmentcount() > 0 && player.GetFragmentCounts(id) < weapon->rewardfragmentcount();
        if (weapon->iscommon() && player.IsWeaponInactive(id) && incomplete && !IsAdRewardWeapon(id))
            offers.push_back(weapon.get());
    }
    // Weapons with equal order numbers may come in either order, as this sort is not stable.
    std::ranges::sort(offers, {}, &Weapon::ordernum);
    return offers;
}

float UIManager::GetLuckyDrawDollars() {
    const int levelId = PlayerProxy::Instance().maxlevel();
    // The highest level passed counts as the player sees it; the table keys practice levels apart from the stages.
    const auto& levels = DataService::Instance().levels();
    // A row with this key wins. Otherwise the loop takes the first row whose `realid` matches, and
    // later matches are ignored because `level` is then set.
    const auto* level = levels.Find(levelId);
    for (const auto& [id, row] : levels) {
        if (!level && row->realid() == levelId) level = row.get();
    }
    // The full amount for all three stars, whatever the player reached.
    if (level) return static_cast<float>(level->coinsstar1() + level->coinsstar2() + level->coinsstar3());
    engine::Log::Error("There is no level {}", levelId);
    return 0;
}

#include "data/profile/player.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/data_service.h"
#include "data/profile/save_manager.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/records/record_map.h"
#include "data/records/record_ops.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "framework/device_info.h"
#include "framework/global.h"

namespace kestrix {
namespace {

constexpr int kFirstRifle = 1;
constexpr int kFirstShotgun = 23;
constexpr int kFirstMachinegun = 40;

}  // namespace

Player& Player::instance() {
    static Player player(DeviceInfo::PersisitFullPath("player.bin"));
    return player;
}

Player::Player(std::string persistFile)
    : _persistFile(std::move(persistFile)), _info(std::make_unique<data::PlayerInfo>()) {}

Player::~Player() = default;

void Player::InItData() {
    if (keepsPracticeWeapons) LoadInfo();
    SaveManager& save = SaveManager::Instance();
    save.InitWeaponInUse();
    MendRecord();

    if (save.globalConfig.isLogined) return;
    save.globalConfig.isLogined = true;
    save.SaveGloableCfg();
    if (Global::account) Global::account->SetLevel(1);
}

void Player::SaveInfo() {
    if (_heldSaves > 0) {
        _saveHeld = true;
        return;
    }
    SaveManager::Instance().SavePlayerCfg();
    if (keepsPracticeWeapons) WriteInfo();
}

void Player::WriteInfo() {
    // Until the file has been read, what is in memory is not the player's.
    if (!_infoRead) return;
    if (!PlayerInfoExtension::Save(*_info, _persistFile)) engine::Log::Error("The profile could not be saved");
}

Player::SaveTogether::SaveTogether(Player& player) : _player(player) {
    ++_player._heldSaves;
}

Player::SaveTogether::~SaveTogether() {
    if (--_player._heldSaves > 0 || !std::exchange(_player._saveHeld, false)) return;
    _player.SaveInfo();
}

void Player::LoadInfo() {
    const std::string bytes = engine::Files::Read(_persistFile, engine::Files::kRecordLimit).value_or("");
    _infoRead = true;
    if (bytes.empty()) {
        BuildFirstProfile();
    } else if (!data::ParseRecord(*_info, bytes)) {
        engine::Log::Error("{} is damaged", _persistFile);
        BuildFirstProfile();
    }

    const int known = _info->weapons_size();
    for (const auto& [id, weapon] : DataService::Instance().weapons()) SetWeaponsEntry(id, weapons(id));
    if (_info->weapons_size() > known) SaveInfo();
}

void Player::BuildFirstProfile() {
    _info->Clear();
    auto& inUse = *_info->mutable_weaponsinuse();
    data::EntryFor(inUse, data::Riflt).set_value(kFirstRifle);
    data::EntryFor(inUse, data::Shotgun).set_value(kFirstShotgun);
    data::EntryFor(inUse, data::Machinegun).set_value(kFirstMachinegun);
    _info->set_hp(Global::physicalStandard);
    _info->set_shotgunrangeratio(1);

    // The combat ladder has a save of its own, which a profile file made afresh beside it must leave as it is.
    if (keepsPracticeWeapons) {
        for (const auto& entry : inUse) SetWeaponsEntry(entry.value(), data::Own);
    } else {
        const std::vector<const data::Weapon*> ladder = GetWeaponList();
        const auto first = std::ranges::find(ladder, kFirstMachinegun, &data::Weapon::id);
        if (first != ladder.end()) SetCurUpgradeWeapon(static_cast<int>(first - ladder.begin()) + 1);
    }
    SaveInfo();
}

void Player::ClearInfo() {
    _info->Clear();
    SaveInfo();
}

std::shared_ptr<data::GamePredata> Player::predata() const {
    return DataService::Instance().gamePredata();
}

data::WeaponState Player::weapons(int weaponId) const {
    return data::ValueOr(_info->weapons(), weaponId, data::Inactive);
}
void Player::SetWeaponsEntry(int weaponId, data::WeaponState state) {
    data::EntryFor(*_info->mutable_weapons(), weaponId).set_value(state);
}

int Player::coins() const {
    return SaveManager::Instance().playerConfig.coins;
}

void Player::SetCoins(int amount, const std::string& reason) {
    using Limits = std::numeric_limits<int>;
    const auto balance = std::clamp<std::int64_t>(std::int64_t{coins()} + amount, Limits::min(), Limits::max());
    SaveManager::Instance().playerConfig.coins = static_cast<int>(balance);
    SaveInfo();
    coinsChanged(amount, reason, coins());
}

int Player::dollars() const {
    return _info->dollars();
}
void Player::SetDollars(int value) {
    _info->set_dollars(value);
    SaveInfo();
}

int Player::diamonds() const {
    return _info->diamonds();
}
void Player::SetDiamonds(int value) {
    _info->set_diamonds(value);
    SaveInfo();
}

int Player::rewardAdViews() const {
    return _info->rewardadviews();
}
void Player::SetRewardAdViews(int value) {
    _info->set_rewardadviews(value);
    SaveInfo();
}

int Player::Keys() const {
    return _info->keys();
}
void Player::SetKeys(int value) {
    _info->set_keys(value);
    SaveInfo();
}

int Player::WatchedAdCount() const {
    return _info->watchedadcount();
}
void Player::SetBpAdCount(int value) {
    _info->set_watchedadcount(value);
    SaveInfo();
}

int Player::hp() const {
    return _info->hp();
}
void Player::SetHp(int value) {
    _info->set_hp(value);
    SaveInfo();
}

float Player::shotgunRangeRatio() const {
    return _info->shotgunrangeratio();
}
void Player::SetShotgunRangeRatio(float value) {
    _info->set_shotgunrangeratio(value);
    SaveInfo();
}

int Player::practiceMaxLevel() const {
    return keepsPracticeWeapons ? _info->maxlevel() : 1;
}
void Player::SetPracticeMaxLevel(int place) {
    if (!keepsPracticeWeapons) return;
    _info->set_maxlevel(place);
    SaveInfo();
}

int Player::GetFragmentCounts(int weaponId) const {
    return data::ValueOr(_info->weaponfragments(), weaponId, 0);
}
void Player::SetFragmentCounts(int weaponId, int count) {
    data::EntryFor(*_info->mutable_weaponfragments(), weaponId).set_value(count);
    SaveInfo();
}

int Player::GetLevelRewardGainCount(int levelId) const {
    return data::ValueOr(_info->levelrewards(), levelId, 0);
}
void Player::SetLevelRewardGainCount(int levelId, int count) {
    data::EntryFor(*_info->mutable_levelrewards(), levelId).set_value(count);
    SaveInfo();
}

int Player::GetLevelKey(int levelId) const {
    return data::ValueOr(_info->levelkeys(), levelId, 0);
}
void Player::SetLevelKey(int levelId, int targetId) {
    data::EntryFor(*_info->mutable_levelkeys(), levelId).set_value(targetId);
    SaveInfo();
}

bool Player::IsGetKey(int levelId) const {
    return data::FindEntry(_info->levelkeys(), levelId) != nullptr;
}

int Player::GetDayAdsWeapon(const std::string& day) const {
    return data::ValueOr(_info->dayads(), day, -1);
}
void Player::SetDayAdWeapon(const std::string& day, int weaponId) {
    if (!data::FindEntry(_info->dayads(), day)) _info->clear_dayads();
    data::EntryFor(*_info->mutable_dayads(), day).set_value(weaponId);
    SaveInfo();
}

bool PlayerInfoExtension::Save(const data::PlayerInfo& info, const std::string& path) {
    return engine::Files::Write(path, info.SerializeAsString());
}

}  // namespace kestrix

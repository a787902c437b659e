#include "data/profile/player.h"

#include <google/protobuf/unknown_field_set.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "data/data_service.h"
#include "data/profile/kept_file.h"
#include "data/profile/save_manager.h"
#include "data/records/Levels.pb.h"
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

// The seal: field 1000 as a fixed64, whose low half is the byte count of the rest and whose high half its CRC-32.
constexpr std::string_view kSealTag = "\xc1\x3e";
constexpr std::size_t kSealSize = kSealTag.size() + 8;

std::uint32_t Crc(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int place = 3; place >= 0; --place) value = value << 8 | static_cast<unsigned char>(bytes[place]);
    return value;
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value) {
    for (int place = 0; place < 4; ++place) bytes += static_cast<char>(value >> (8 * place) & 0xff);
}

/// The message as the profile file holds it: behind a field that any reader of the message skips, which gives the
/// length and the CRC-32 of the rest, so that a file cut short or altered is told from a sound one.
std::string Sealed(const data::PlayerInfo& info) {
    const std::string message = info.SerializeAsString();
    std::string bytes(kSealTag);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(message.size()));
    AppendLittleEndian(bytes, Crc(message));
    return bytes + message;
}

/// The message within a sealed file, when it is whole; nothing for a file that was cut short or altered.
std::optional<std::string_view> Unsealed(std::string_view bytes) {
    if (bytes.size() < kSealSize) return std::nullopt;
    const std::string_view rest = bytes.substr(kSealSize);
    if (LittleEndian(bytes.substr(kSealTag.size())) != rest.size() ||
        LittleEndian(bytes.substr(kSealTag.size() + 4)) != Crc(rest)) {
        return std::nullopt;
    }
    return rest;
}

/// The number of the last field that the message holds; fields with no value are left out of it.
int LastField(const google::protobuf::Message& message) {
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    message.GetReflection()->ListFields(message, &fields);
    return fields.empty() ? 0 : fields.back()->number();
}

/// Whether a bare message, as an earlier game wrote, was cut short between two fields: a sealed previous profile
/// beside it holds fields past its last one, which a cut takes away with every field after it. Without such a file
/// nothing can tell the cut from a sound one, since the fields it took may as well have held no value.
bool EndsBeforeSealedPrevious(const data::PlayerInfo& bare, const std::string& previousPath) {
    const std::optional<std::string> bytes = engine::Files::Read(previousPath, engine::Files::kRecordLimit);
    const std::optional<std::string_view> sealed = bytes ? Unsealed(*bytes) : std::nullopt;
    data::PlayerInfo previous;
    return sealed && data::ParseRecord(previous, *sealed) && LastField(previous) > LastField(bare);
}

/// Below 0 is none.
template <class Entries>
bool MendCounts(Entries& entries) {
    bool mended = false;
    for (auto& entry : entries) {
        if (entry.value() >= 0) continue;
        entry.set_value(0);
        mended = true;
    }
    return mended;
}

/// The highest place of a practice level on the map.
int LastPlace() {
    int last = 0;
    for (const auto& [id, level] : DataService::Instance().levels()) last = std::max(last, level->realid());
    return last;
}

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
    if (_file) _file->Sync();
}

void Player::RetryFailedWrite() {
    if (_file) _file->Retry();
}

Player::SaveTogether::SaveTogether(Player& player) : _player(player) {
    ++_player._heldSaves;
}

Player::SaveTogether::~SaveTogether() {
    if (--_player._heldSaves > 0 || !std::exchange(_player._saveHeld, false)) return;
    _player.SaveInfo();
}

void Player::LoadInfo() {
    // An open file is closed first: its write in the background lands before the file is read again.
    _file.reset();
    bool found = false;
    const auto read = [&](const std::string& bytes) { return found = ReadInfo(bytes); };
    _file = std::make_unique<nudra::KeptFile>(_persistFile, read, [this] { return Sealed(*_info); });
    if (!found) BuildFirstProfile();

    const int known = _info->weapons_size();
    for (const auto& [id, weapon] : DataService::Instance().weapons()) SetWeaponsEntry(id, weapons(id));
    const bool mended = MendInfo();
    if (mended) engine::Log::Warning("The profile could not be played as it was, and has been mended");
    if (_info->weapons_size() > known || mended || (found && _file->ReadInPlace())) SaveInfo();
}

bool Player::ReadInfo(const std::string& bytes) {
    const std::optional<std::string_view> sealed = Unsealed(bytes);
    data::PlayerInfo read;
    // An earlier game wrote the bare message, in which nothing is unknown.
    bool whole = sealed ? data::ParseRecord(read, *sealed)
                        : !bytes.empty() && data::ParseRecord(read, bytes) &&
                              read.GetReflection()->GetUnknownFields(read).empty();
    if (whole && !sealed && EndsBeforeSealedPrevious(read, _persistFile + ".previous")) {
        engine::Log::Warning("{} ends before fields that the profile before it holds, as a file cut short does",
                             _persistFile);
        whole = false;
    }
    if (whole) {
        *_info = std::move(read);
    } else {
        _info->Clear();
    }
    return whole;
}

bool Player::MendInfo() {
    bool mended = false;
    const auto atLeastZero = [&](int value, auto set) {
        if (value >= 0) return;
        (_info.get()->*set)(0);
        mended = true;
    };
    atLeastZero(_info->hp(), &data::PlayerInfo::set_hp);
    atLeastZero(_info->dollars(), &data::PlayerInfo::set_dollars);
    atLeastZero(_info->diamonds(), &data::PlayerInfo::set_diamonds);
    atLeastZero(_info->rewardadviews(), &data::PlayerInfo::set_rewardadviews);
    atLeastZero(_info->keys(), &data::PlayerInfo::set_keys);
    atLeastZero(_info->watchedadcount(), &data::PlayerInfo::set_watchedadcount);
    atLeastZero(_info->maxlevel(), &data::PlayerInfo::set_maxlevel);
    mended |= MendCounts(*_info->mutable_weaponfragments());
    mended |= MendCounts(*_info->mutable_levelrewards());

    // Without the tables every level and weapon would look wrong.
    DataService& tables = DataService::Instance();
    if (const int last = LastPlace(); last > 0 && _info->maxlevel() > last) {
        _info->set_maxlevel(last);
        mended = true;
    }
    if (const float ratio = _info->shotgunrangeratio(); !std::isfinite(ratio) || ratio < 0) {
        _info->set_shotgunrangeratio(1);
        mended = true;
    }
    for (auto& entry : *_info->mutable_weapons()) {
        if (data::WeaponState_IsValid(entry.value())) continue;
        entry.set_value(data::Inactive);
        mended = true;
    }
    // A type without a weapon in use takes its first one.
    auto& inUse = *_info->mutable_weaponsinuse();
    const auto unplayable = [&](const data::PlayerInfo::WeaponsInUseEntry& entry) {
        const data::Weapon* weapon = tables.weapons().Find(entry.value());
        return !tables.weapons().empty() && (!weapon || weapon->weapontype() != entry.key());
    };
    for (int place = inUse.size() - 1; place >= 0; --place) {
        if (!unplayable(inUse[place])) continue;
        inUse.DeleteSubrange(place, 1);
        mended = true;
    }
    return mended;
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

const data::PlayerInfo_KeptValuesEntry* Player::KeptValue(std::string_view key) const {
    return data::FindEntry(_info->keptvalues(), key);
}
void Player::SetKeptValue(std::string_view key, int value) {
    data::EntryFor(*_info->mutable_keptvalues(), std::string(key)).set_value(value);
    SaveInfo();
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

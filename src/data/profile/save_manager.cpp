/*
 * Keeps working copies of the player and global records and moves them to and from a SaveFile.
 * Loading copies a stored record out through Mended; saving copies the working record in and syncs
 * the file. The file is opened on first need, and the load methods do nothing before that. Trouble
 * from this file and from the Player's own file is merged into one report, with memory of what has
 * been told.
 */
#include "data/profile/save_manager.h"

#include <algorithm>
#include <utility>

#include "data/profile/player.h"
#include "data/profile/save_file.h"
#include "framework/device_info.h"

namespace nudra {
namespace {

constexpr std::string_view kFileName = "NudraData.bin";

// What the game never writes, and can be told without the tables, is mended here; the rest by the profile at the
// login. A balance below 0 and a weapon of -1 are the game's own, and read back as written.
PlayerConfig Mended(PlayerConfig record) {
    record.updateOrderId = std::max(record.updateOrderId, 1);
    record.maxLevel = std::max(record.maxLevel, 0);
    // Any number can arrive here, since reading checks only that it fits an int: both -1 and 7
    // become Own.
    if (record.weaponState < WeaponStateCS::Inactive || record.weaponState > WeaponStateCS::Own) {
        record.weaponState = WeaponStateCS::Own;
    }
    return record;
}

GlobalConfig Mended(GlobalConfig record) {
    if (record.guide != Guide::Finger_Enter) record.guide = Guide::None;
    // -1 is kept because it has a meaning of its own; -3, for example, becomes 0.
    if (record.alertEvaluateLv < -1) record.alertEvaluateLv = 0;
    record.todayCount = std::max(record.todayCount, 0);
    record.todayUpgardeAdCount = std::max(record.todayUpgardeAdCount, 0);
    return record;
}

}  // namespace

SaveManager::SaveManager() = default;
SaveManager::~SaveManager() = default;

// Defaults are set only when this call opens the file. A later call loads again, so changes to a
// stored record that were not saved are lost.
void SaveManager::Init() {
    if (!file) {
        OpenFile();
        playerConfig = {};
        globalConfig.DefaultValue();
    }
    LoadPlayerCfg();
    LoadGlobalCfg();
}

// Opening does not fill playerConfig or globalConfig; that takes the load methods.
SaveFile& SaveManager::OpenFile() {
    if (!file) file = std::make_unique<SaveFile>(DeviceInfo::PersisitFullPath(kFileName));
    return *file;
}

void SaveManager::LoadPlayerCfg() {
    if (file && file->player) playerConfig = Mended(*file->player);
}

void SaveManager::LoadGlobalCfg() {
    if (file && file->global) globalConfig = Mended(*file->global);
}

void SaveManager::SavePlayerCfg() {
    OpenFile().player = playerConfig;
    FileSync();
}

void SaveManager::SaveGloableCfg() {
    OpenFile().global = globalConfig;
    FileSync();
}

void SaveManager::FileSync() {
    if (file) file->Sync();
}

void SaveManager::InitWeaponInUse() {
    // A stored -1 counts as no choice, just as 0 does.
    if (playerConfig.weaponInUse > 0) return;
    Player::instance().InitWeaponProperData(playerConfig.updateOrderId);
    playerConfig.weaponInUse = Player::instance().GetWeaponByOrderId(playerConfig.updateOrderId);
    SavePlayerCfg();
}

void SaveManager::SaveAttributionData(const std::string& key, float value) {
    // Init rather than OpenFile, so that the two records are loaded along with the file.
    if (!file) Init();
    file->numbers[key] = value;
    FileSync();
}

// A lost file comes before a failed write, and one call reports one trouble, so two lost files
// take two calls.
SaveTrouble SaveManager::TakeTrouble() {
    const KeptFile* const files[] = {file ? &file->Kept() : nullptr, Player::instance().file()};
    for (const KeptFile* each : files) {
        // Losses are told apart by path, so a new path is reported even after an earlier loss.
        if (!each || each->Lost().empty() || std::ranges::count(toldLost, each->Lost()) > 0) continue;
        toldLost.push_back(each->Lost());
        return SaveTrouble::Lost;
    }
    // Only a moment with nothing unsaved in either file rearms the warning.
    if (std::ranges::none_of(files, [](const KeptFile* each) { return each && each->Unsaved(); })) {
        toldUnsaved = false;
        return SaveTrouble::None;
    }
    // The first call during a failure sets the flag and gives CannotWrite; the next finds it set
    // and gives None.
    return std::exchange(toldUnsaved, true) ? SaveTrouble::None : SaveTrouble::CannotWrite;
}

std::string SaveManager::LostSaveKeptAs() const {
    return toldLost.empty() ? "" : toldLost.back();
}

void SaveManager::RetryFailedWrites() {
    if (file) file->Retry();
    Player::instance().RetryFailedWrite();
}

float SaveManager::LoadAttributionData(const std::string& key, float fallback) const {
    // Looks the key up without adding it, so asking for an unknown one leaves the saved numbers
    // unchanged.
    return file && file->numbers.contains(key) ? file->numbers.at(key) : fallback;
}

}  // namespace nudra

#pragma once

#include <memory>
#include <string>

#include "data/profile/save_records.h"
#include "framework/singleton.h"

namespace nudra {

class SaveFile;

/// Keeps the two lasting records in "NudraData.bin". Change a record in place and then save it, which writes the file
/// at once: nothing is saved on pause or quit. A failed write is logged, and the next one makes up for it.
class SaveManager : public NudraSingleton<SaveManager> {
public:
    SaveManager();
    ~SaveManager();

    /// Opens the file unless it is open, and loads both records as they were last saved. A file that cannot be read
    /// is set aside, never overwritten.
    void Init();

    // A record that the file lacks keeps its value. A negative count, or an unknown state, comes back as its default.
    void LoadPlayerCfg();
    void LoadGlobalCfg();

    void SavePlayerCfg();
    void SaveGloableCfg();
    void FileSync();

    /// While no weapon is chosen, takes the one being upgraded, with its base properties, and saves.
    void InitWeaponInUse();

    void SaveAttributionData(const std::string& key, float value);
    /// `fallback` also before `Init`.
    float LoadAttributionData(const std::string& key, float fallback) const;

    PlayerConfig playerConfig;
    GlobalConfig globalConfig;

private:
    SaveFile& OpenFile();

    std::unique_ptr<SaveFile> file;
};

}  // namespace nudra

using nudra::SaveManager;

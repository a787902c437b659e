#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/profile/save_records.h"
#include "framework/singleton.h"

namespace nudra {

class SaveFile;

/// What the player is to be told about the save file.
enum class SaveTrouble {
    None,
    /// Progress cannot be written until storage is freed; memory keeps it, and each later save tries again.
    CannotWrite,
    /// Neither the save, or the practice profile, nor the one before it could be read: the game, or the profile, began
    /// anew. `LostSaveKeptAs` says where the damaged file lies.
    Lost,
};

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

    /// A trouble of the save or of the practice profile that the player has not yet been told of, which counts as
    /// told from now on. Each lost file is told once; a failure to write is told again only after writes have
    /// succeeded in between.
    SaveTrouble TakeTrouble();
    /// Where the damaged file that was last told lost lies; empty when none was.
    std::string LostSaveKeptAs() const;
    /// Writes again what could not be written to either file, so that it lands as soon as there is room.
    void RetryFailedWrites();

    PlayerConfig playerConfig;
    GlobalConfig globalConfig;

private:
    SaveFile& OpenFile();

    std::unique_ptr<SaveFile> file;
    bool toldUnsaved = false;
    std::vector<std::string> toldLost;
};

}  // namespace nudra

using nudra::SaveManager;
using nudra::SaveTrouble;

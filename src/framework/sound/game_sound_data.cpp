// The one place where sound reaches up into the data layer.

#include "data/config_proxies.h"
#include "data/data_core.h"
#include "data/profile/player_proxy.h"
#include "data/profile/save_manager.h"
#include "framework/sound/sound_data.h"

namespace QV::Sound {
namespace {

class GameSoundData final : public SoundData {
public:
    std::optional<Row> FindRow(int id) const override {
        const Data::DataCore& core = Data::DataCore::Instance();
        // Until the data is ready, the worker thread may be writing the table.
        const auto* row = core.DataReady() ? core.getConfigProxy<Data::SoundProxy>()->get(id) : nullptr;
        if (!row) return std::nullopt;
        return Row{row->name, row->vol};
    }

    int MuteMask() const override { return static_cast<int>(Data::PlayerProxy::Instance().MuteType()); }

    /// Off too while the settings mute the effects.
    bool IsSoundOn() const override {
        const GlobalConfig& config = SaveManager::Instance().globalConfig;
        return config.isSoundOn && (config.muteMask & static_cast<int>(MuteType::SoundEff)) == 0;
    }

    /// Turning it on unmutes both kinds.
    void SetSoundOn(bool on) override {
        SaveManager::Instance().globalConfig.isSoundOn = on;
        SaveManager::Instance().globalConfig.muteMask = 0;
        SaveManager::Instance().SaveGloableCfg();
    }
};

}  // namespace

SoundData& SoundData::OfGame() {
    return Singleton<GameSoundData>::Instance();
}

}  // namespace QV::Sound

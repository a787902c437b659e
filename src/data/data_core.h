#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "data/ab_version.h"
#include "data/data_model.h"
#include "data/records/engine_cfg.h"

namespace QV::Data {

class LocalIOManager;

/// Holds one of each data model, the engine configuration and the data variant. The worker thread fills the tables at
/// start-up; nothing may read them before that has ended.
class DataCore {
public:
    static DataCore& Instance();

    explicit DataCore(const std::vector<ModelClass>& models = GameModels());

    /// Registers further models. A class that is already there keeps its instance.
    void Initialize(const std::vector<ModelClass>& found);
    /// Also fixes the data variant, from the device's id, which it asks of `askDeviceId`.
    void setEngineCfg(const EngineCfg& cfg);
    /// Loads the tables in order. One that throws is logged, ends the load and leaves `DataReady` as it was.
    void ReadLocalFile();

    /// Null for a class that is not registered under that source.
    template <class T>
    T* getConfigProxy(DataSource source = DataSource::FromLocal) const {
        return static_cast<T*>(FindTable(typeid(T), source));
    }
    template <class T>
    T* getNetworkProxy() const {
        return static_cast<T*>(FindNetworkModel(typeid(T)));
    }

    bool DataReady() const { return dataReady; }
    void SetDataReady(bool ready) { dataReady = ready; }

    // Null before `setEngineCfg`.
    const EngineCfg* engCfg() const { return engineCfg ? &*engineCfg : nullptr; }
    ABVersion* abVer() { return abVersion ? &*abVersion : nullptr; }

    /// The game keeps no local record store.
    LocalIOManager* ioMgr() const { return nullptr; }

    /// The native side's answer to the device id request. Start-up sets it to the bridge; until then the platform
    /// answers, as the desktop's native side does.
    std::function<std::string()> askDeviceId;

private:
    template <class Model>
    using Registry = std::vector<std::pair<std::type_index, std::unique_ptr<Model>>>;

    ConfigBase* FindTable(std::type_index type, DataSource source) const;
    IModelNetwork* FindNetworkModel(std::type_index type) const;

    Registry<IModelNetwork> modelNet;
    Registry<ConfigBase> modelCfg;
    Registry<ConfigBase> modelBoth;
    std::atomic<bool> dataReady = false;
    std::optional<EngineCfg> engineCfg;
    std::optional<ABVersion> abVersion;
};

}  // namespace QV::Data

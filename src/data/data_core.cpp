#include "data/data_core.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace QV::Data {
namespace {

template <class Registry>
auto* FindModel(const Registry& registry, std::type_index type) {
    using Model = typename Registry::value_type::second_type::element_type;
    for (const auto& [modelType, model] : registry) {
        if (modelType == type) return model.get();
    }
    return static_cast<Model*>(nullptr);
}

template <class Registry, class Factory>
void Register(Registry& registry, std::type_index type, Factory make) {
    if (make && !FindModel(registry, type)) registry.emplace_back(type, make());
}

}  // namespace

DataCore& DataCore::Instance() {
    static DataCore instance;
    return instance;
}

DataCore::DataCore(const std::vector<ModelClass>& models) {
    Initialize(models);
}

void DataCore::Initialize(const std::vector<ModelClass>& found) {
    for (const ModelClass& model : found) {
        switch (model.attribute.type) {
            case DataSource::FromNetwork: Register(modelNet, model.type, model.makeNetworkModel); break;
            case DataSource::FromLocal: Register(modelCfg, model.type, model.makeTable); break;
            case DataSource::FromBoth: Register(modelBoth, model.type, model.makeTable); break;
        }
    }
}

void DataCore::setEngineCfg(const EngineCfg& cfg) {
    engineCfg = cfg;
    abVersion.emplace(askDeviceId ? askDeviceId() : engine::Device::UniqueId(), cfg);
    ConfigBase::curVersion = abVersion->kindOfVersion;
}

void DataCore::ReadLocalFile() {
    for (const auto* registry : {&modelCfg, &modelBoth}) {
        for (const auto& [type, table] : *registry) {
            try {
                table->loadFromConfig();
            } catch (const std::exception& error) {
                engine::Log::Error("Fail to load config: {}", table->ToString());
                engine::Log::Error("{}", error.what());
                return;
            }
        }
    }
    dataReady = true;
}

ConfigBase* DataCore::FindTable(std::type_index type, DataSource source) const {
    if (source == DataSource::FromNetwork) return nullptr;
    return FindModel(source == DataSource::FromBoth ? modelBoth : modelCfg, type);
}

IModelNetwork* DataCore::FindNetworkModel(std::type_index type) const {
    return FindModel(modelNet, type);
}

}  // namespace QV::Data

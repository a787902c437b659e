#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "data/config_base.h"

namespace QV::Data {

enum class DataSource { FromNetwork, FromLocal, FromBoth };

/// The base of the models that no file fills.
class IModelNetwork {
public:
    virtual ~IModelNetwork() = default;
};

/// Says in which registry of `DataCore` a model belongs.
struct ModleAttribute {
    DataSource type;
};

/// A model class and the way to make one. Only the factory that suits its base is set.
struct ModelClass {
    template <class T>
    static ModelClass Of(DataSource source) {
        ModelClass model{typeid(T), {source}};
        if constexpr (std::is_base_of_v<ConfigBase, T>) {
            model.makeTable = []() -> std::unique_ptr<ConfigBase> { return std::make_unique<T>(); };
        } else {
            model.makeNetworkModel = []() -> std::unique_ptr<IModelNetwork> { return std::make_unique<T>(); };
        }
        return model;
    }

    std::type_index type;
    ModleAttribute attribute;
    std::unique_ptr<ConfigBase> (*makeTable)() = nullptr;
    std::unique_ptr<IModelNetwork> (*makeNetworkModel)() = nullptr;
};

/// All models of the game. The tables load in this order.
std::vector<ModelClass> GameModels();

}  // namespace QV::Data

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/res_cache_mode.h"

// The four duties of a resource loader. `T` is a handle that can hold an asset of any class.
namespace QV::Loader {

struct AssetKind;

using LoadProgress = std::function<void(float)>;
/// Nothing stands for all assets of a bundle.
using AssetNames = std::optional<std::vector<std::string>>;

template <class T>
class IResLoader {
public:
    using Done = std::function<void(T resource, const std::string& name, const std::string& assetName)>;

    virtual T Load(const AssetKind& kind, const std::string& name, const std::string& assetName, ResCacheMode mode) = 0;
    virtual engine::RoutineHandle LoadAsync(const AssetKind& kind, const std::string& name,
                                            const std::string& assetName, ResCacheMode mode, LoadProgress progress,
                                            Done done) = 0;

protected:
    ~IResLoader() = default;
};

template <class T>
class IAssetLoader {
public:
    using AllDone = std::function<void(std::vector<T> resources, const std::string& bundleName)>;

    virtual std::vector<T> LoadAssets(const AssetKind& kind, const std::string& bundleName,
                                      const AssetNames& names) = 0;
    virtual engine::RoutineHandle LoadAssetsAsync(const AssetKind& kind, const std::string& bundleName,
                                                  AssetNames names, AllDone done) = 0;

protected:
    ~IAssetLoader() = default;
};

template <class T>
class IResCache {
public:
    virtual void AddCache(T resource, const std::string& name) = 0;
    virtual void FreeCache(const std::string& name) = 0;
    virtual void FreeAll() = 0;

protected:
    ~IResCache() = default;
};

class ISceneLoader {
public:
    using SceneProgress = std::function<void(const std::string& name, float progress)>;
    using SceneDone = std::function<void(const std::string& name)>;

    virtual void LoadScene(const std::string& name, ResCacheMode mode) = 0;
    virtual void LoadSceneAsync(const std::string& name, ResCacheMode mode, SceneProgress progress, SceneDone done) = 0;

protected:
    ~ISceneLoader() = default;
};

}  // namespace QV::Loader

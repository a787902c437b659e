#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/loading/asset_kind.h"
#include "data/loading/loader_interfaces.h"

namespace QV::Loader {

class AssetBundle;

/// From the package, past the loader's cache: the mode of nearly every load.
inline constexpr ResCacheMode kPackaged = ResCacheMode::No_Cache | ResCacheMode::Prefab;

/// Loads templates, other assets and scenes by name, from the package or from a bundle in the writable root. The
/// source is a bundle exactly when the mode has `AssetBundle` and not `Prefab`. Any callback may be empty.
///
///     const auto panel = engine::Instantiate(ResLoaderMgr::Instance().Load("UnPack/PausePanel"));
///     const auto steel = ResLoaderMgr::Instance().Load<engine::Material>("Materials/Metal");
///     ResLoaderMgr::Instance().LoadAsync(this, "UnPack/Tip", [this](Ref<Object> tip) { Show(tip); });
class ResLoaderMgr final : public IResLoader<AssetPtr>,
                           public IAssetLoader<AssetPtr>,
                           public IResCache<AssetPtr>,
                           public ISceneLoader {
public:
    static constexpr std::string_view AB_Ext = ".ab";

    template <class T>
    using OnLoaded = std::function<void(Loaded<T>)>;
    template <class T>
    using OnNamedLoaded = std::function<void(Loaded<T>, const std::string& name, const std::string& assetName)>;
    template <class T>
    using OnAllLoaded = std::function<void(std::vector<Loaded<T>>, const std::string& bundleName)>;

    static ResLoaderMgr& Instance();

    /// Empty, without a message, when it is missing. Without `No_Cache` the result is remembered by `name`, a miss
    /// too. A bundle stays open until `UnLoad`; its asset is `assetName`, or else the last piece of `name`.
    template <class T = engine::Object>
    Loaded<T> Load(const std::string& name, const std::string& assetName, ResCacheMode mode) {
        return Resource<T>::From(Load(Resource<T>::kKind, name, assetName, mode));
    }
    template <class T = engine::Object>
    Loaded<T> Load(const std::string& name, ResCacheMode mode = kPackaged) {
        return Load<T>(name, "", mode);
    }

    /// Calls back in a later step, or at once for a cached name; only `Cache` stores the result. A missing asset is
    /// logged and never calls back, while a missing bundle calls back with nothing. The handle can be awaited.
    template <class T = engine::Object>
    engine::RoutineHandle LoadAsync(const std::string& name, const std::string& assetName, ResCacheMode mode,
                                    LoadProgress progress, OnNamedLoaded<T> done) {
        Done untyped;
        if (done) {
            untyped = [done](const AssetPtr& asset, const auto&... names) { done(Resource<T>::From(asset), names...); };
        }
        return LoadAsync(Resource<T>::kKind, name, assetName, mode, std::move(progress), std::move(untyped));
    }
    template <class T = engine::Object>
    engine::RoutineHandle LoadAsync(const std::string& name, OnLoaded<T> done, ResCacheMode mode = kPackaged) {
        return LoadAsync<T>(name, "", mode, nullptr, [done](Loaded<T> loaded, const auto&, const auto&) {
            if (done) done(std::move(loaded));
        });
    }
    /// The callback is skipped when `owner` is gone by then, so it may capture `this`.
    template <class T = engine::Object>
    engine::RoutineHandle LoadAsync(const engine::Entity* owner, const std::string& name, OnLoaded<T> done,
                                    ResCacheMode mode = kPackaged) {
        const auto whileAlive = [life = owner->Lifetime(), done](Loaded<T> loaded) {
            if (life.Alive() && done) done(std::move(loaded));
        };
        return LoadAsync<T>(name, whileAlive, mode);
    }

    /// The named assets of a bundle, with an empty handle for each that it lacks, or all that are a `T`. A bundle that
    /// cannot be opened is logged and gives an empty list.
    template <class T = engine::Object>
    std::vector<Loaded<T>> LoadAssets(const std::string& bundleName, const AssetNames& names) {
        return Typed<T>(LoadAssets(Resource<T>::kKind, bundleName, names));
    }
    /// The same in a later step. With a list of names, the callback gets only the last piece of the bundle's name.
    template <class T = engine::Object>
    engine::RoutineHandle LoadAssetsAsync(const std::string& bundleName, AssetNames names, OnAllLoaded<T> done) {
        const auto untyped = [done](const std::vector<AssetPtr>& assets, const std::string& name) {
            if (done) done(Typed<T>(assets), name);
        };
        return LoadAssetsAsync(Resource<T>::kKind, bundleName, std::move(names), untyped);
    }

    /// Replaces the loaded scenes, whatever `SceneAdditive` says, as soon as the engine can: between two steps.
    void LoadScene(const std::string& name, ResCacheMode mode) override;
    /// Calls `done` also when the scene is missing. A packaged scene is announced through `SceneUtils::JumpToScene`.
    void LoadSceneAsync(const std::string& name, ResCacheMode mode = ResCacheMode::Prefab,
                        SceneProgress progress = nullptr, SceneDone done = nullptr) override;

    /// Keeps what is already cached under that name.
    void AddCache(AssetPtr resource, const std::string& name) override { cache.emplace(name, std::move(resource)); }
    void FreeCache(const std::string& name) override { cache.erase(name); }
    /// Open bundles stay open.
    void FreeAll() override { cache.clear(); }

    /// Closes a bundle that `Load` left open.
    void UnLoad(const std::string& fileName) { assetCache.erase(fileName); }
    /// Null when it cannot be opened.
    std::shared_ptr<AssetBundle> loadOnlyAb(const std::string& bundleName) const;
    /// The bundle file of a name; empty for a name that would leave the writable root.
    static std::string getBasePath(const std::string& name);
    /// 1 when the mode's source is a bundle, else 0.
    static int loadFlag(ResCacheMode mode);

private:
    template <class T>
    static std::vector<Loaded<T>> Typed(const std::vector<AssetPtr>& assets) {
        std::vector<Loaded<T>> typed;
        for (const AssetPtr& asset : assets) typed.push_back(Resource<T>::From(asset));
        return typed;
    }

    AssetPtr Load(const AssetKind& kind, const std::string& name, const std::string& assetName,
                  ResCacheMode mode) override;
    engine::RoutineHandle LoadAsync(const AssetKind& kind, const std::string& name, const std::string& assetName,
                                    ResCacheMode mode, LoadProgress progress, Done done) override;
    std::vector<AssetPtr> LoadAssets(const AssetKind& kind, const std::string& bundleName,
                                     const AssetNames& names) override;
    engine::RoutineHandle LoadAssetsAsync(const AssetKind& kind, const std::string& bundleName, AssetNames names,
                                          AllDone done) override;

    struct Request;
    AssetPtr LoadFromSource(const AssetKind& kind, const std::string& name, const std::string& assetName,
                            ResCacheMode mode);
    engine::Routine RunRequest(Request request);
    engine::Routine RunAssetsLoad(AssetKind kind, std::string bundleName, AssetNames names, AllDone done);
    engine::Routine RunBundleSceneLoad(std::string name, ResCacheMode mode, SceneProgress progress, SceneDone done);

    std::unordered_map<std::string, AssetPtr> cache;
    std::unordered_map<std::string, std::shared_ptr<AssetBundle>> assetCache;
};

}  // namespace QV::Loader

using QV::Loader::ResCacheMode;
using QV::Loader::ResLoaderMgr;

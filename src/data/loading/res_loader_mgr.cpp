#include "data/loading/res_loader_mgr.h"

#include "data/loading/asset_bundle.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/coroutine_provider.h"
#include "framework/device_info.h"
#include "framework/scene_tools/scene_utils.h"

namespace QV::Loader {
namespace {

using engine::Log;
using engine::Routine;
using engine::SceneLoad;
using engine::SceneMode;
using engine::Scenes;
using engine::SceneTemplate;

bool FromBundle(ResCacheMode mode) {
    return ResCacheModeExt::IsSet(mode, ResCacheMode::AssetBundle) &&
           !ResCacheModeExt::IsSet(mode, ResCacheMode::Prefab);
}

bool ReadsCache(ResCacheMode mode) {
    return !ResCacheModeExt::IsSet(mode, ResCacheMode::No_Cache);
}

SceneMode SceneModeOf(ResCacheMode mode) {
    return ResCacheModeExt::IsSet(mode, ResCacheMode::SceneAdditive) ? SceneMode::Additive : SceneMode::Replace;
}

engine::RoutineHandle Start(Routine routine) {
    return CoroutineProvider::Instance()->StartRoutine(std::move(routine));
}

/// For the loads that have no other way to say what went wrong.
std::shared_ptr<AssetBundle> OpenOrComplain(const std::string& name) {
    auto bundle = AssetBundle::Open(ResLoaderMgr::getBasePath(name));
    if (!bundle) Log::Error("Cannot open the bundle \"{}\"", name);
    return bundle;
}

std::shared_ptr<SceneTemplate> FirstScene(const std::shared_ptr<AssetBundle>& bundle) {
    if (!bundle) return nullptr;
    const AssetKind& kind = Resource<SceneTemplate>::kKind;
    const std::vector<std::string> scenes = bundle->Names(kind);
    return scenes.empty() ? nullptr : Resource<SceneTemplate>::From(bundle->LoadAsset(kind, scenes.front()));
}

Routine RunPackagedSceneLoad(std::string name, ResCacheMode mode, ISceneLoader::SceneProgress progress,
                             ISceneLoader::SceneDone done) {
    const std::string previous = Scenes::ActiveName();
    const SceneLoad load = Scenes::Load(name, SceneModeOf(mode));
    while (!load.Done()) {
        if (progress) progress(name, load.Progress());
        co_await engine::NextStep();
    }
    if (!load.Failed()) SceneUtils::JumpToScene(previous, name);
    if (done) done(name);
}

}  // namespace

struct ResLoaderMgr::Request {
    const std::string& EffectiveAssetName() const { return assetName.empty() ? name : assetName; }

    void Deliver(const AssetPtr& asset) const {
        if (!done) return;
        if (asset) {
            done(asset, name, FromBundle(mode) ? EffectiveAssetName() : assetName);
        } else {
            Log::Error("{}({},{}) load result is null", FromBundle(mode) ? "ab" : "res", name, assetName);
        }
    }

    AssetKind kind;
    std::string name;
    std::string assetName;
    ResCacheMode mode;
    LoadProgress progress;
    Done done;
};

ResLoaderMgr& ResLoaderMgr::Instance() {
    static ResLoaderMgr instance;
    return instance;
}

std::string ResLoaderMgr::getBasePath(const std::string& name) {
    return DeviceInfo::PersisitFullPath(name + std::string(AB_Ext));
}

int ResLoaderMgr::loadFlag(ResCacheMode mode) {
    return FromBundle(mode) ? 1 : 0;
}

std::shared_ptr<AssetBundle> ResLoaderMgr::loadOnlyAb(const std::string& bundleName) const {
    return AssetBundle::Open(getBasePath(bundleName));
}

AssetPtr ResLoaderMgr::Load(const AssetKind& kind, const std::string& name, const std::string& assetName,
                            ResCacheMode mode) {
    if (!ReadsCache(mode)) return LoadFromSource(kind, name, assetName, mode);
    if (!cache.contains(name)) AddCache(LoadFromSource(kind, name, assetName, mode), name);
    return cache.at(name);
}

AssetPtr ResLoaderMgr::LoadFromSource(const AssetKind& kind, const std::string& name, const std::string& assetName,
                                      ResCacheMode mode) {
    if (!FromBundle(mode)) return kind.loadPackaged(name);

    const auto bundle = loadOnlyAb(name);
    if (!bundle) return nullptr;
    assetCache[name] = bundle;
    return bundle->LoadAsset(kind, SceneUtils::getAssetName(assetName.empty() ? name : assetName));
}

engine::RoutineHandle ResLoaderMgr::LoadAsync(const AssetKind& kind, const std::string& name,
                                              const std::string& assetName, ResCacheMode mode, LoadProgress progress,
                                              Done done) {
    return Start(RunRequest({kind, name, assetName, mode, std::move(progress), std::move(done)}));
}

Routine ResLoaderMgr::RunRequest(Request request) {
    if (ReadsCache(request.mode) && cache.contains(request.name)) {
        request.Deliver(AssetPtr(cache.at(request.name)));
        co_return;
    }

    if (request.progress) request.progress(0);
    co_await engine::NextStep();

    AssetPtr asset;
    if (!FromBundle(request.mode)) {
        asset = request.kind.loadPackaged(request.name);
    } else if (const auto bundle = loadOnlyAb(request.name)) {
        if (request.progress) request.progress(0.5f);
        co_await engine::NextStep();
        asset = bundle->LoadAsset(request.kind, SceneUtils::getAssetName(request.EffectiveAssetName()));
    } else {
        if (request.done) request.done(nullptr, request.name, request.assetName);
        co_return;
    }

    if (ResCacheModeExt::IsSet(request.mode, ResCacheMode::Cache)) cache[request.name] = asset;
    request.Deliver(asset);
}

std::vector<AssetPtr> ResLoaderMgr::LoadAssets(const AssetKind& kind, const std::string& bundleName,
                                               const AssetNames& names) {
    const auto bundle = OpenOrComplain(bundleName);
    if (!bundle) return {};

    std::vector<AssetPtr> assets;
    for (const std::string& name : names ? *names : bundle->Names(kind))
        assets.push_back(bundle->LoadAsset(kind, name));
    return assets;
}

engine::RoutineHandle ResLoaderMgr::LoadAssetsAsync(const AssetKind& kind, const std::string& bundleName,
                                                    AssetNames names, AllDone done) {
    return Start(RunAssetsLoad(kind, bundleName, std::move(names), std::move(done)));
}

Routine ResLoaderMgr::RunAssetsLoad(AssetKind kind, std::string bundleName, AssetNames names, AllDone done) {
    co_await engine::NextStep();
    std::vector<AssetPtr> assets = LoadAssets(kind, bundleName, names);
    if (done) done(std::move(assets), names ? SceneUtils::getAssetName(bundleName) : bundleName);
}

// The caller may be one of the objects that the load destroys, so the scene cannot be put in place inside this call.
void ResLoaderMgr::LoadScene(const std::string& name, ResCacheMode mode) {
    if (FromBundle(mode)) {
        if (const auto scene = FirstScene(OpenOrComplain(name))) Scenes::Load(scene);
    } else {
        Scenes::Load(name);
    }
}

void ResLoaderMgr::LoadSceneAsync(const std::string& name, ResCacheMode mode, SceneProgress progress, SceneDone done) {
    Start(FromBundle(mode) ? RunBundleSceneLoad(name, mode, std::move(progress), std::move(done))
                           : RunPackagedSceneLoad(name, mode, std::move(progress), std::move(done)));
}

Routine ResLoaderMgr::RunBundleSceneLoad(std::string name, ResCacheMode mode, SceneProgress progress, SceneDone done) {
    if (progress) progress(name, 0);
    co_await engine::NextStep();

    if (const auto scene = FirstScene(loadOnlyAb(name))) {
        const SceneLoad load = Scenes::Load(scene, SceneModeOf(mode));
        while (!load.Done()) {
            if (progress) progress(name, 0.5f + load.Progress() / 2);
            co_await engine::NextStep();
        }
    }
    if (done) done(name);
}

}  // namespace QV::Loader

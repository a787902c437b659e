/*
 * Hands out assets by bundle file and name, and keeps both the bundles and the assets until
 * clearAll.
 */
#include "data/loading/cached_manager.h"

#include "data/loading/asset_bundle.h"
#include "data/loading/res_loader_mgr.h"
#include "engine/core/log.h"

QV::Loader::AssetPtr CachedManager::Take(const QV::Loader::AssetKind& kind, const std::string& file,
                                         const std::string& name) {
    // The slot is created empty before loading, so a failure is remembered too: asking again
    // returns null without another attempt until clearAll.
    const auto [object, isNewObject] = cachedObj.try_emplace(file + "/" + name);
    if (!isNewObject) return object->second;

    const auto [bundle, isNewBundle] = cachedAb.try_emplace(file);
    if (isNewBundle) {
        bundle->second = ResLoaderMgr::Instance().loadOnlyAb(file);
        // Logged once for each file, since the null bundle stays in the map.
        if (!bundle->second) engine::Log::Error("Cannot open the bundle \"{}\"", file);
    }
    if (bundle->second) object->second = bundle->second->LoadAsset(kind, name);
    return object->second;
}

void CachedManager::clearAll() {
    cachedAb.clear();
    cachedObj.clear();
}

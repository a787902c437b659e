/*
 * Requests the decal and projectile templates asynchronously from ResLoaderMgr.
 */
#include "gameplay/shooting/arrow_loader.h"

#include "data/loading/res_loader_mgr.h"

void ArrowLoader::loadScar(OnLoaded onLoaded) {
    ResLoaderMgr::Instance().LoadAsync(ScarAbPath, std::move(onLoaded));
}

void ArrowLoader::LoadAsync(engine::Ref<engine::Transform> /*root*/, OnLoaded onLoaded) {
    // With an empty path onLoaded is never called.
    if (!mPrefabPath.empty()) ResLoaderMgr::Instance().LoadAsync(mPrefabPath, std::move(onLoaded));
}

/*
 * Turns a clip's name into a resource path and loads it, either at once or in a coroutine. Both
 * ways share one cache, which they read and fill only when the mode asks for it.
 */
#include "framework/sound/sound_loader.h"

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "framework/coroutine_provider.h"
#include "framework/singleton.h"

namespace QV::Sound {
namespace {

// The name "click" becomes "Sound/click".
std::string PathOf(const std::string& name) {
    return std::string(SoundLoader::SoundFolder) + '/' + name;
}

bool UsesCache(Loader::ResCacheMode mode) {
    return Loader::ResCacheModeExt::IsSet(mode, Loader::ResCacheMode::Cache);
}

}  // namespace

SoundLoader& SoundLoader::Instance() {
    return Singleton<SoundLoader>::Instance();
}

SoundLoader::Clip SoundLoader::Load(const std::string& name, Loader::ResCacheMode mode) {
    const bool cache = UsesCache(mode);
    if (cache && container.contains(name)) return container[name];

    Clip clip = engine::Resources::Load<engine::AudioClip>(PathOf(name));
    if (cache) container[name] = clip;
    return clip;
}

void SoundLoader::LoadAsync(const std::string& name, Loader::ResCacheMode mode, Done done) {
    CoroutineProvider::Instance()->StartRoutine(LoadAndReport(name, UsesCache(mode), std::move(done)));
}

// The name and the callback are taken by value, because the coroutine goes on after the caller's
// own arguments are gone.
engine::Routine SoundLoader::LoadAndReport(std::string name, bool cache, Done done) {
    Clip clip;
    // A null that `Load` stored counts as found here, and ends at the null check below.
    if (cache && container.contains(name)) {
        clip = container[name];
    } else {
        const auto request = engine::Resources::LoadAsync<engine::AudioClip>(PathOf(name));
        co_await request;
        clip = request.Result();
    }
    // Leaves before the cache is written, so a clip missing here is looked for again next time.
    if (!clip) co_return;

    if (cache) container[name] = clip;
    if (done) done(clip, PathOf(name));
}

}  // namespace QV::Sound

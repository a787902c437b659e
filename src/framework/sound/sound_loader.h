#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/scene/routine.h"
#include "framework/direct_loader.h"

namespace QV::Sound {

/// Finds clips by name among the packaged resources. Of a mode only `Cache` counts; the cache is never emptied, and
/// `Load` also remembers there that a clip is missing.
class SoundLoader : public Loader::IDirectLoader<engine::AudioClip> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr std::string_view SoundFolder = "Sound";

    static SoundLoader& Instance();

    /// Null when it is missing.
    Clip Load(const std::string& name, Loader::ResCacheMode mode) override;
    /// Calls back in a later step, or at once for a cached clip. Never calls back for a missing one.
    void LoadAsync(const std::string& name, Loader::ResCacheMode mode, Done done) override;

private:
    engine::Routine LoadAndReport(std::string name, bool cache, Done done);

    std::unordered_map<std::string, Clip> container;
};

}  // namespace QV::Sound

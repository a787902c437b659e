#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"
#include "engine/resources/asset.h"

namespace engine {

template <class T>
class LoadRequest;

/// The package's resources by path, without regard to case. Main thread only.
class Resources {
public:
    /// `folder` holds each resource as its lower-cased path plus its kind's extension. Empties the cache.
    static void Mount(std::string folder);

    /// Null, without a message, when there is none. A damaged one is logged with its path and counts as missing.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(
            path, T::kExtension, [](std::string_view bytes) -> std::shared_ptr<Asset> { return T::Decode(bytes); }));
    }
    template <class T>
    static LoadRequest<T> LoadAsync(std::string_view path) {
        return LoadRequest<T>(std::string(path));
    }
    template <class T>
    static bool Exists(std::string_view path) {
        return Exists(path, T::kExtension);
    }

    static bool Exists(std::string_view path, std::string_view extension);
    /// Nothing for a missing file, and for a path that would leave the package.
    static std::optional<std::string> ReadBytes(std::string_view path, std::string_view extension);
    /// Forgets what nothing holds any more, and hands the memory that the game has freed back to the system, which a
    /// long run of battles would otherwise keep. Called while a stage or a room loads.
    static void ReleaseUnused();

private:
    using Decoder = std::shared_ptr<Asset> (*)(std::string_view bytes);
    static std::shared_ptr<Asset> Load(std::string_view path, std::string_view extension, Decoder decode);
};

/// A load that is done in the next step, whatever the time scale. A routine can `co_await` it.
template <class T>
class LoadRequest {
public:
    explicit LoadRequest(std::string path) : path(std::move(path)) {}

    bool Done() const { return Time::Frame() > frame; }
    float Progress() const { return Done() ? 1 : 0; }
    /// Null before it is done, and for a missing resource.
    std::shared_ptr<T> Result() const { return Done() ? Resources::Load<T>(path) : nullptr; }

private:
    std::string path;
    std::int64_t frame = Time::Frame();
};

}  // namespace engine

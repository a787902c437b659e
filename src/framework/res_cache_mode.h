#pragma once

namespace QV::Loader {

/// Flags that say where a load comes from and whether it is remembered.
enum class ResCacheMode {
    No_Cache = 1,
    Cache = 2,
    /// Forces the packaged resources as the source, even with `AssetBundle`.
    Prefab = 4,
    AssetBundle = 8,
    SceneAdditive = 16,
};

constexpr ResCacheMode operator|(ResCacheMode left, ResCacheMode right) {
    return static_cast<ResCacheMode>(static_cast<int>(left) | static_cast<int>(right));
}

class ResCacheModeExt {
public:
    /// True when every bit of `tocheck` is set in `flag`.
    static constexpr bool IsSet(ResCacheMode flag, ResCacheMode tocheck) { return (flag | tocheck) == flag; }
};

}  // namespace QV::Loader

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace engine {
class Component;
}

namespace QV::Data {
class ABVersion;
class DataCore;
}  // namespace QV::Data

/// Bits for the archives that are out of date.
enum class UpdateLocal { none = 0, update_cfg = 1, update_assetbundle = 2 };

constexpr UpdateLocal operator|(UpdateLocal left, UpdateLocal right) {
    return static_cast<UpdateLocal>(static_cast<int>(left) | static_cast<int>(right));
}

namespace UpdateLocalExtend {

/// True when every bit of `test` is set in `flag`.
constexpr bool contain(UpdateLocal flag, UpdateLocal test) {
    return (flag | test) == flag;
}

}  // namespace UpdateLocalExtend

/// Unpacks the package's tables and bundles into the writable root, at the first start and whenever the build brings
/// others. "tag.bin" records what is installed. It is written last, so an install that fails is made again. An
/// installed file that is missing or no longer matches the package's manifest has its archive installed again.
class CopyOnInstall {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view CfgTag = "tag.bin";

    /// Whether the player's A/B group gets data variant 1, whatever the device's is. Asked only when there is a copy.
    static inline std::function<bool()> overwriteCfg;

    /// Calls `NoCopy` at once, or `CopyStart` at once and in a later step either `CopyFinished` or `CopyError`; any
    /// may be empty. The copy is a routine of `worker` and needs this object no more. `dc` has its engine
    /// configuration. It is for the caller to store "APP_VERSION" afterwards.
    void ApplicationOn(engine::Component* worker, QV::Data::DataCore& dc, Action CopyStart, Action CopyFinished,
                       Action NoCopy, Action CopyError);

    /// What the tag says is out of date, for the build that `ApplicationOn` was given.
    UpdateLocal check() const;

    /// For installed files that have turned out damaged: the next start installs everything again.
    static void DiscardTag();

private:
    static engine::Routine Unzip(CopyOnInstall install, UpdateLocal status, QV::Data::ABVersion abv,
                                 Action CopyFinished, Action CopyError);

    std::string CfgPath;
    int mCfgCode = 0;
    int mResCode = 0;
};

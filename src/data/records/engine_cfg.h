#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/records/pro_message.h"

namespace QV::Data {

struct BaseData {};

/// The build's own configuration, shipped as "ReadWritePath/Config/Engine.cfg".
struct EngineCfg : BaseData {
    /// Reads the first JSON object of the file and ignores what follows. Nothing if there is no such object.
    static std::optional<EngineCfg> Parse(std::string_view file);
    /// The file with `manifest` in place of all that followed its JSON object. Nothing if there is no such object.
    static std::optional<std::string> WithManifest(std::string_view file, std::string_view manifest);
    /// What follows the file's JSON object, where the manifest is kept. Nothing if there is no such object.
    static std::optional<std::string_view> Trailer(std::string_view file);

    int VersionCode = 0;
    ProText VersionName;
    /// A change of this or the next code installs the shipped data again.
    int CfgVersionCode = 0;
    int ResVersionCode = 0;
    int PlatformID = 0;
    int HttpTimeOut = 0;
    ProText UserCenter;
    ProText Country;
    ProText ResourceURL;
    ProText InvalidJson;
    ProText InvalidNetwork;
    /// While shooting.
    int FrameRate = 0;
    /// In the menus.
    int SavePowerFR = 0;
    /// The number of data variants: 0 and 1 mean none.
    int ABTest = 0;
};

}  // namespace QV::Data

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QV::Protobuf {
struct RecordData;
}

namespace QV::Data {

struct EngineCfg;

/// Gives each device one variant of the data, for split tests. Variant 0 is the default data; variant N adds the
/// tables of "ReadWritePath/vN" and the bundles of each "<folder>/vN", which an install lays over the defaults.
class ABVersion {
public:
    ABVersion(std::string_view UUID, const EngineCfg& cfg);

    static std::string defaultCfgPath();
    /// Lacks the variant's number.
    static std::string verCfgPath();
    static std::string streamingPath();
    static bool needOverwrite(int ver);
    /// The variant's table folder if it has one, else the default one.
    static std::string abVerCfgPath(int ver);
    static bool existABVersionDir(const std::string& abDirPath, int ver);
    static std::optional<std::string> abVerPath(const std::string& abDirPath, int ver);

    /// Lays the variant's bundles and tables over the defaults. False if any file could not be copied.
    [[nodiscard]] bool overWriteCfg() const;
    /// The bundles alone.
    [[nodiscard]] bool overWriteAB() const;

    /// Changes to the variant that a match was recorded with, and loads the tables again. False if a copy failed.
    bool prepareCurrentVideo(const Protobuf::RecordData& json);

    int kindOfVersion = 0;
};

}  // namespace QV::Data

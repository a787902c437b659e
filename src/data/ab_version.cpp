/*
 * Picks a device's data variant from its identifier and installs it by copying the variant's files
 * over the default ones under the writable root. The constructor fixes the variant number;
 * `overWriteCfg` then copies the bundles first and the tables after. `prepareCurrentVideo` runs
 * the same copy for another variant and reloads the tables.
 */
#include "data/ab_version.h"

#include "data/data_core.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "replay/format/record_data.h"

namespace QV::Data {
namespace {

namespace Files = engine::Files;

/// From this envelope version on, groups are counted from 1.
constexpr int kFirstVersionCountingFromOne = 20;

/// The sum of the UTF-8 text's characters, each one outside ASCII counting as "?".
int AsciiSum(std::string_view text) {
    int sum = 0;
    for (const unsigned char byte : text) {
        const bool continuation = (byte & 0xC0) == 0x80;
        // Continuation bytes are skipped, so a character of several bytes adds a single 63: "aé"
        // gives 97 + 63 = 160.
        if (!continuation) sum += byte < 0x80 ? byte : '?';
    }
    return sum;
}

bool CopyFiles(const std::string& from, const std::string& to, std::string_view suffix) {
    bool copied = true;
    for (const std::string& file : Files::List(from, suffix)) {
        // `&=` does not short-circuit, so one failed copy leaves the rest running. The file name
        // goes straight after `to`, which must therefore end in a slash.
        copied &= Files::Copy(file, to + file.substr(file.rfind('/') + 1));
    }
    return copied;
}

}  // namespace

// An `ABTest` below 2 gives variant 0 and never becomes the divisor. Otherwise the result runs
// from 0 to `ABTest` - 1: "ac" with 3 gives (97 + 99) % 3 = 1.
ABVersion::ABVersion(std::string_view UUID, const EngineCfg& cfg)
    : kindOfVersion(cfg.ABTest < 2 ? 0 : AsciiSum(UUID) % cfg.ABTest) {}

std::string ABVersion::defaultCfgPath() {
    return streamingPath() + "/ReadWritePath/Config/";
}

std::string ABVersion::verCfgPath() {
    return streamingPath() + "/ReadWritePath/v";
}

std::string ABVersion::streamingPath() {
    return engine::Paths::Writable();
}

bool ABVersion::needOverwrite(int ver) {
    return existABVersionDir(verCfgPath(), ver);
}

std::string ABVersion::abVerCfgPath(int ver) {
    return needOverwrite(ver) ? verCfgPath() + std::to_string(ver) : defaultCfgPath();
}

bool ABVersion::existABVersionDir(const std::string& abDirPath, int ver) {
    return ver > 0 && abVerPath(abDirPath, ver);
}

std::optional<std::string> ABVersion::abVerPath(const std::string& abDirPath, int ver) {
    std::string folder = abDirPath + std::to_string(ver);
    if (!Files::IsFolder(folder)) return std::nullopt;
    return folder;
}

bool ABVersion::overWriteCfg() const {
    bool copied = overWriteAB();
    // Asked first because `abVerCfgPath` falls back to the default folder, which would then be
    // copied onto itself.
    if (needOverwrite(kindOfVersion)) copied &= CopyFiles(abVerCfgPath(kindOfVersion), defaultCfgPath(), "");
    return copied;
}

bool ABVersion::overWriteAB() const {
    if (kindOfVersion <= 0) return true;
    bool copied = true;
    for (const std::string& folder : Files::ListFolders(streamingPath())) {
        if (const auto variant = abVerPath(folder + "/v", kindOfVersion))
            copied &= CopyFiles(*variant, folder + "/", ".ab");
    }
    return copied;
}

bool ABVersion::prepareCurrentVideo(const Protobuf::RecordData& json) {
    // Group 3 means variant 2 from envelope version 20 on, and variant 3 before it.
    const int recorded = json.version >= kFirstVersionCountingFromOne ? json.group - 1 : json.group;
    if (recorded == kindOfVersion) return true;
    kindOfVersion = recorded;
    const bool copied = overWriteCfg();
    DataCore::Instance().ReadLocalFile();
    return copied;
}

}  // namespace QV::Data

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/manifest.h"

/// The list of installed files with the MD5 digest of each. The package carries it in "Engine.cfg", right behind
/// that file's JSON object, and each start checks the data folder against it. Names are paths below the data folder
/// ("ReadWritePath/Config/Bow.cfg", "level1.ab", "ReadWritePath.zip"), so a bundle at the top lies under its bare
/// file name. Usable from any thread.
namespace InstallManifest {

struct Entry {
    std::string name;
    /// 32 upper-case hexadecimal digits; empty for a file that could not be read, which is never checked.
    std::string md5;

    bool operator==(const Entry&) const = default;
};

/// 32 upper-case hexadecimal digits.
std::string Md5(std::string_view bytes);

/// The entry of a file named `name` whose bytes lie at `path`: an empty digest if it cannot be read.
Entry OfFile(std::string name, const std::string& path);

/// In the order given.
ProManifestFamily Make(const std::vector<Entry>& entries);
std::vector<Entry> Entries(const ProManifestFamily& manifest);

/// The manifest as a message of its own. Throws a ProtoError if an item cannot be written.
std::string Encode(const ProManifestFamily& manifest);
/// Nothing for bytes that are no manifest.
std::optional<ProManifestFamily> Decode(std::string_view bytes);

/// "Engine.cfg" with the manifest in place of all that followed its JSON object; nothing if it has no such object.
std::optional<std::string> Place(std::string_view engineCfg, const ProManifestFamily& manifest);
/// The entries that "Engine.cfg" carries; nothing if it carries none, or a damaged manifest.
std::optional<std::vector<Entry>> Take(std::string_view engineCfg);

}  // namespace InstallManifest

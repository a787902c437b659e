#pragma once

#include <map>
#include <string>
#include <string_view>

namespace packer {

/// The files that a job makes. No two jobs may make the same one.
class Output {
public:
    /// Bytes by path in the package. Paths that begin with one of the two folders below go into its archive.
    using Files = std::map<std::string, std::string>;

    static constexpr std::string_view kResourceFolder = "resources/";
    static constexpr std::string_view kConfigFolder = "ReadWritePath/";
    static constexpr std::string_view kBundleFolder = "StreamingAssets/";

    /// What the game loads by `path`: `Resource("UnPack/HpSlider", ".template", bytes)`.
    void Resource(std::string_view path, std::string_view extension, std::string bytes);
    /// A table, installed as "ReadWritePath/Config/<name>": `Table("String.cfg", bytes)`.
    void Table(std::string_view name, std::string bytes);
    /// A bundle, installed at `path` below the writable root: `Bundle("BG/archery.ab", bytes)`.
    void Bundle(std::string_view path, std::string bytes);
    /// Any other file, at exactly `path` in the package.
    void File(std::string path, std::string bytes);

    Files Take() { return std::move(files); }

private:
    Files files;
};

}  // namespace packer

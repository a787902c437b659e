#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/loading/asset_kind.h"

namespace QV::Loader {

/// An open ".ab" file: resources in their packaged form, found by name without regard to case. What has been loaded
/// from a bundle outlives it.
///
/// The file is "MVAB" and then, for each entry, its name and its bytes, each behind a 32-bit little-endian length.
class AssetBundle {
public:
    struct Entry {
        /// With the extension of its kind: "Gate.template".
        std::string name;
        std::string bytes;
    };

    /// Null for a missing file, and for a damaged one, which is logged.
    static std::shared_ptr<AssetBundle> Open(const std::string& path);
    /// The bytes of a bundle file.
    static std::string Pack(const std::vector<Entry>& entries);

    /// Null when there is none. A damaged one is logged and counts as missing.
    AssetPtr LoadAsset(const AssetKind& kind, std::string_view name) const;
    /// The entries of that kind, in file order and without their extension.
    std::vector<std::string> Names(const AssetKind& kind) const;

private:
    std::string path;
    std::vector<Entry> entries;
};

}  // namespace QV::Loader

#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/profile/kept_file.h"
#include "data/profile/save_records.h"

namespace nudra {

/// The save file's contents in memory. On disk they are one JSON object by key, each record an object by field name
/// with enumerations as numbers. The file is kept as `KeptFile` says.
class SaveFile {
public:
    /// Takes any bytes. A file that is damaged, wholly or in part, is set aside; the previous file is read in its
    /// place if that is whole, and else what could be read of the damaged one is kept.
    explicit SaveFile(std::string path);

    /// A failure is logged, and leaves the file as it was. In the background it is known later, through `Unsaved`.
    bool Sync() { return kept.Sync(); }
    bool Retry() { return kept.Retry(); }

    bool Unsaved() const { return kept.Unsaved(); }
    /// Where the damaged file was kept, when neither it nor the previous one could be read whole; else empty.
    const std::string& Lost() const { return kept.Lost(); }
    const KeptFile& Kept() const { return kept; }

    using InBackground = KeptFile::InBackground;

    std::optional<PlayerConfig> player;
    std::optional<GlobalConfig> global;
    std::map<std::string, float> numbers;

private:
    /// False when anything had to be left out.
    bool Parse(const std::string& text);
    std::string Text() const;

    /// After the contents, which it reads at once.
    KeptFile kept;
};

}  // namespace nudra

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class UnZipClass {
public:
    /// Unpacks the archive's files below `TargetFile`, with every folder named `exclude` left out of their names. An
    /// entry that is damaged, cannot be written, is absolute or has ".." in its name is logged and skipped.
    /// True when there was none such.
    [[nodiscard]] static bool UnZip(const std::string& ZippedFile, const std::string& TargetFile,
                                    std::string_view exclude = {});
    /// The bytes of one entry of at most `limit` bytes; nothing if the archive or the entry is missing, damaged or
    /// larger.
    static std::optional<std::string> Read(const std::string& ZippedFile, const std::string& name, std::size_t limit);
};

#pragma once

#include <string>
#include <string_view>

namespace support {

/// A new, empty folder that is removed with all in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view relative) const { return path + '/' + std::string(relative); }

    /// Creates the file's folders too.
    void Write(std::string_view relative, std::string_view bytes) const;
    /// Throws if the file is missing.
    std::string Read(std::string_view relative) const;

private:
    std::string path;
};

}  // namespace support

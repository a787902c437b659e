#pragma once

#include <string>
#include <string_view>

/// Where the game's files are, and who the device is.
class DeviceInfo {
public:
    /// The read-only package.
    static const std::string& StreamingPath();
    /// The writable root.
    static const std::string& PersistRootPath();
    /// Empty for a name that would leave the writable root.
    static std::string PersisitFullPath(std::string_view name);
    static std::string GUID();
    static std::string GetDeviceUniqueID();
};

/// A device id of 32 hexadecimal digits: the digest of a random text kept in "id.bin".
class UniqueGUID {
public:
    static UniqueGUID& getInstance();

    /// Throws when the file cannot be read or written.
    const std::string& getUniqueIdetify();

private:
    std::string _unique;
};

#pragma once

#include <string>

namespace QV::Data {

/// A configuration table: one file in the installed "ReadWritePath/Config/".
class ConfigBase {
public:
    /// The data variant of this run.
    static inline int curVersion = 0;

    virtual ~ConfigBase() = default;

    /// Names the table in messages.
    virtual std::string ToString() const;
    virtual std::string configFileName() const = 0;
    virtual std::string configPath() const;
    /// True if the file was read. A file that is there but cannot be opened throws.
    virtual bool loadFromConfig() = 0;

    /// The folder of the current variant, relative and with a closing slash.
    static std::string versionPath();
    /// The full path of an installed file; empty if it is not there.
    static std::string getBasePath(const std::string& fName);
    /// The writable root once the current variant is installed, else the package.
    static std::string getBasePath();
    /// Throws if the file cannot be opened.
    static std::string ReadAll(const std::string& path);
};

}  // namespace QV::Data

#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "packer/output.h"

namespace packer {

/// What jobs made in earlier builds, a file for each fingerprint. May be used from several threads.
class JobCache {
public:
    /// `borrowedFolder`, if given, is another package's cache; it is only read.
    JobCache(std::string folder, std::string borrowedFolder);

    /// Nothing if the entry is missing or damaged.
    std::optional<Output::Files> Find(const std::string& fingerprint);
    void Store(const std::string& fingerprint, const Output::Files& files);
    /// Removes the entries that this build did not ask for.
    void Prune();

private:
    std::string folder;
    std::string borrowedFolder;
    std::mutex mutex;
    std::set<std::string> wanted;
};

}  // namespace packer

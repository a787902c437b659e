#pragma once

#include <span>
#include <string>
#include <vector>

#include "packer/build.h"

namespace packer {

struct Pipeline {
    void (*addJobs)(Build&);
    /// The folders below src/ whose code shapes what the jobs make, beside "packer" and "engine/core". When the
    /// library of one of them changes, the jobs run again.
    std::vector<std::string> code;
};

struct CompileOptions {
    std::vector<std::string> contentFolders;
    std::string cacheFolder;
    /// The cache of another package with much the same content; optional.
    std::string borrowedCacheFolder;
    /// The built counterpart of src/, where the libraries are.
    std::string libraryFolder;
};

struct Compiled {
    Output::Files files;
    /// One line each, beginning with the file at fault. If there are any, `files` is incomplete.
    std::vector<std::string> errors;
    /// Those that could not be taken from the cache.
    int jobsRun = 0;
};

/// Runs the pipelines over the content.
Compiled Compile(std::span<const Pipeline> pipelines, const CompileOptions& options);

}  // namespace packer

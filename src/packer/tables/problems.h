#pragma once

#include <set>
#include <string>

#include "engine/core/value.h"

namespace packer::tables {

/// Gathers what is wrong with the tables, so that one run reports all of it.
class Problems {
public:
    void Add(const std::string& problem) {
        if (seen.insert(problem).second) lines += (lines.empty() ? "" : "\n") + problem;
    }

    template <class Step>
    void Try(Step step) {
        try {
            step();
        } catch (const engine::ContentError& error) {
            Add(error.what());
        }
    }

    void ThrowIfAny() const {
        if (!lines.empty()) throw engine::ContentError(lines);
    }

private:
    std::string lines;
    std::set<std::string> seen;
};

}  // namespace packer::tables

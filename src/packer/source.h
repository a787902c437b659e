#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace packer {

/// One file of content.
struct Source {
    /// Where to open it, and what messages call it: "content/templates/UnPack/HpSlider.yaml".
    std::string path;
    /// Its path below the folder it was looked for in, without the extension: "UnPack/HpSlider".
    std::string name;

    // These throw an engine::ContentError that names the file.
    std::string Read() const;
    engine::Value ReadYaml() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void Fail(int line, std::string_view problem) const;
};

}  // namespace packer

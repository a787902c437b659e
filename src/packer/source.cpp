/*
 * Reads a content file and words the errors that name it; nothing is kept, so each call reads
 * anew.
 */
#include "packer/source.h"

#include <fmt/core.h>

#include "engine/platform/files.h"
#include "packer/yaml.h"

namespace packer {

std::string Source::Read() const {
    std::optional<std::string> bytes = engine::Files::Read(path);
    if (!bytes) Fail("the file cannot be read");
    return std::move(*bytes);
}

engine::Value Source::ReadYaml() const {
    return ParseYaml(Read(), path);
}

void Source::Fail(std::string_view problem) const {
    throw engine::ContentError(fmt::format("{}: {}", path, problem));
}

void Source::Fail(int line, std::string_view problem) const {
    throw engine::ContentError(fmt::format("{}:{}: {}", path, line, problem));
}

}  // namespace packer

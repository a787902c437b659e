/*
 * Collects a job's files by path. Resource, Table and Bundle only build the full path, while File
 * checks it and stores the bytes.
 */
#include "packer/output.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace packer {

void Output::Resource(std::string_view path, std::string_view extension, std::string bytes) {
    // Lowers the path but not the extension: "UnPack/HpSlider" becomes
    // "resources/unpack/hpslider.template". Names that differ only in case therefore clash in
    // File.
    File(fmt::format("{}{}{}", kResourceFolder, engine::ToLower(path), extension), std::move(bytes));
}

void Output::Table(std::string_view name, std::string bytes) {
    File(fmt::format("{}Config/{}", kConfigFolder, name), std::move(bytes));
}

void Output::Bundle(std::string_view path, std::string bytes) {
    File(fmt::format("{}{}", kBundleFolder, path), std::move(bytes));
}

void Output::File(std::string path, std::string bytes) {
    if (engine::Files::Below("/", path) != '/' + path) {
        throw std::runtime_error(fmt::format("'{}' is no plain path inside the package", path));
    }
    // On a clash the first file's bytes stay as they were.
    if (!files.try_emplace(path, std::move(bytes)).second) {
        throw std::runtime_error(fmt::format("'{}' is made twice", path));
    }
}

}  // namespace packer

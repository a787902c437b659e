#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace QV::Test {

/// A file of a tool that cannot be read or written.
struct ToolFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The whole file. Throws `ToolFileError`.
std::string ReadWholeFile(const std::filesystem::path& file);

/// Replaces the file, making its folders; a file that existed is left whole when writing fails. With `mustBeNew` an
/// existing file is an error and stays as it was. Throws `ToolFileError`.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, bool mustBeNew = false);

/// `name` below `folder`; throws `ToolFileError` for a name that would lead out of it.
std::filesystem::path Within(const std::filesystem::path& folder, const std::filesystem::path& name);

}  // namespace QV::Test

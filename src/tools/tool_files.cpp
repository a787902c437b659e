/*
 * Reads and writes whole files for tools and turns every failure it detects into a `ToolFileError`
 * whose text starts with the path. Writing goes through a neighbouring ".part" file that is
 * renamed over the target at the end, so a failed write leaves the old content alone.
 */
#include "tools/tool_files.h"

#include <fmt/core.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace QV::Test {

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ToolFileError(fmt::format("{}: cannot be opened", file.string()));
    // The extra parentheses keep this from being parsed as the declaration of a function.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ToolFileError(fmt::format("{}: cannot be read", file.string()));
    return bytes;
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, bool mustBeNew) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (mustBeNew && std::filesystem::exists(file, error)) {
        throw ToolFileError(fmt::format("{}: exists already", file.string()));
    }
    auto temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what is still buffered, so the test below also catches bytes that failed
        // only then.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            throw ToolFileError(fmt::format("{}: cannot be written", file.string()));
        }
    }
    // Asked again because the file may have appeared while the bytes were being written.
    if (mustBeNew && std::filesystem::exists(file, error)) {
        std::filesystem::remove(temporary, error);
        throw ToolFileError(fmt::format("{}: exists already", file.string()));
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw ToolFileError(fmt::format("{}: cannot be written", file.string()));
    }
}

// Works on the text of the paths alone: "../x" under "out" joins to "x", which is "../x" relative
// to "out", and throws.
std::filesystem::path Within(const std::filesystem::path& folder, const std::filesystem::path& name) {
    const auto joined = (folder / name).lexically_normal();
    const auto relative = joined.lexically_relative(folder.lexically_normal());
    if (name.is_absolute() || relative.empty() || *relative.begin() == "..") {
        throw ToolFileError(fmt::format("{}: lies outside {}", name.string(), folder.string()));
    }
    return joined;
}

}  // namespace QV::Test

/*
 * Splits a configuration file into its leading JSON object and the manifest text behind it.
 * FirstObject finds the border, and the three public methods read the object, replace the tail or
 * return the tail.
 */
#include "data/records/engine_cfg.h"

#include "data/records/json_codec.h"

namespace QV::Data {
namespace {

/// The file up to the brace that closes its first object. Braces inside strings do not count.
std::optional<std::string_view> FirstObject(std::string_view file) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < file.size(); ++i) {
        const char c = file[i];
        // Skips the escaped character, so \" does not end the string.
        if (inString && c == '\\') {
            ++i;
        } else if (c == '"') {
            inString = !inString;
        } else if (!inString && c == '{') {
            ++depth;
        } else if (!inString && c == '}' && --depth == 0) {
            // The view starts at the beginning of the file, so its size is also where the trailer
            // begins. For {"a":"}"}XYZ the quoted brace is passed over, nine characters are
            // returned, and Trailer gives XYZ.
            return file.substr(0, i + 1);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<EngineCfg> EngineCfg::Parse(std::string_view file) {
    const auto object = FirstObject(file);
    if (!object) return std::nullopt;
    try {
        // Parsing the whole file would fail on the manifest, so only the object is handed on.
        return FromJson<EngineCfg>(*object);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> EngineCfg::WithManifest(std::string_view file, std::string_view manifest) {
    const auto object = FirstObject(file);
    if (!object) return std::nullopt;
    return std::string(*object).append(manifest);
}

std::optional<std::string_view> EngineCfg::Trailer(std::string_view file) {
    const auto object = FirstObject(file);
    if (!object) return std::nullopt;
    return file.substr(object->size());
}

}  // namespace QV::Data

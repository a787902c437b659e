/*
 * Reads and writes JSON files that hold one object, and keeps a damaged file from being taken for
 * an empty one.
 */
#include "engine/platform/json_file.h"

#include "engine/core/json_depth.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace engine {

using Json = nlohmann::json;

std::optional<Json> ReadJsonObject(const std::string& path) {
    if (!Files::Exists(path)) return Json::object();
    const std::string text = Files::Read(path, Files::kRecordLimit).value_or("");
    // The depth is judged on the raw text, before the parser builds nested values from it.
    if (NestsTooDeeply(text)) return std::nullopt;
    // Without exceptions a syntax error gives a discarded value, which is_object turns down.
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!value.is_object()) return std::nullopt;
    return value;
}

Json ReadJsonObjectOrSetAside(const std::string& path) {
    if (std::optional<Json> value = ReadJsonObject(path)) return std::move(*value);
    const std::optional<std::string> aside = Files::SetAside(path);
    if (!aside) throw StartupError(fmt::format("{} is damaged and cannot be renamed; move it away.", path));
    Log::Warning("{} is damaged; it is kept as {}", path, *aside);
    return Json::object();
}

bool WriteJson(const std::string& path, const Json& value) {
    // Bytes that are not UTF-8 are replaced; the default handler would throw.
    return Files::Write(path, value.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n');
}

}  // namespace engine

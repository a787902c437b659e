#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// For the platform layer's own sources.
namespace engine {

/// A missing file reads as an empty object; an unreadable one, or one that is no JSON object, as nothing.
std::optional<nlohmann::json> ReadJsonObject(const std::string& path);

/// As ReadJsonObject, but a damaged file is set aside and reads as empty. Throws StartupError if it cannot be moved,
/// since the next write would destroy it.
nlohmann::json ReadJsonObjectOrSetAside(const std::string& path);

bool WriteJson(const std::string& path, const nlohmann::json& value);

}  // namespace engine

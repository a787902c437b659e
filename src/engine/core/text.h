#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers. None of them depends on the locale.
namespace engine {

/// Lowers ASCII letters only.
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
/// Keeps empty pieces: an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text, white space around it aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine

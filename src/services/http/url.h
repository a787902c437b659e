#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/settings.h"

namespace http {

using Fields = std::vector<std::pair<std::string_view, std::string>>;

/// Escapes every byte but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
/// A "%" that two hexadecimal digits do not follow stays as it is.
std::string PercentDecode(std::string_view text);
/// "a=1&b=2", in order and with the values escaped: a query, or the body of a form.
std::string EncodeFields(const Fields& fields);

/// An address on the server that a host setting (`GameSettings::kHostGeo`) names, by HTTPS unless that gives a scheme.
/// Empty when the setting is.
std::string ServerUrl(const engine::Setting<std::string_view>& host, std::string_view path, const Fields& query = {});

}  // namespace http

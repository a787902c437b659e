#pragma once

#include <string>
#include <string_view>

// Both are available for the types of json_fields.h.

/// Unknown keys are ignored and absent ones leave their field alone. Throws if the text is no object, or a value has
/// the wrong type or a number that its field cannot hold.
template <class Record>
Record FromJson(std::string_view text);

/// One compact line, fields in declaration order. Throws if a text is not UTF-8.
template <class Record>
std::string ToJson(const Record& record);

/*
 * Converts a value tree to JSON by recursion, using the ordered JSON type to keep the entries of
 * maps in sequence.
 */
#include "packer/json.h"

#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace packer {
namespace {

using engine::Value;
using Json = nlohmann::ordered_json;

Json Convert(const Value& value) {
    switch (value.GetKind()) {
        // Leaves the switch for the null at the end.
        case Value::Kind::Null: break;
        case Value::Kind::Bool: return value.AsBool();
        case Value::Kind::Text: return value.AsText();
        case Value::Kind::Number: {
            // Numbers are judged by their text: "7" becomes the integer 7, "2.5" a double.
            const std::optional<int> whole = engine::ParseInt(value.AsText());
            return whole ? Json(*whole) : Json(value.AsDouble());
        }
        case Value::Kind::List: {
            // Starting from an explicit array makes an empty list "[]" and not "null"; the object
            // below does the same for maps.
            Json list = Json::array();
            for (const Value& item : value.AsList()) list.push_back(Convert(item));
            return list;
        }
        case Value::Kind::Map: {
            Json map = Json::object();
            for (const Value& entry : value.AsMap()) map[entry.Key()] = Convert(entry);
            return map;
        }
    }
    return nullptr;
}

}  // namespace

std::string ToJson(const Value& value) {
    return Convert(value).dump();
}

}  // namespace packer

/*
 * Reads and writes flat records as JSON by walking the field lists of json_fields.h. FromJson
 * checks the text, then fills a default record field by field; ToJson does the reverse. The
 * ordered JSON type keeps keys in list order. Both templates are defined here, so they link only
 * for the types instantiated at the end.
 */
#include "data/records/json_codec.h"

#include <nlohmann/json.hpp>

#include "data/records/json_fields.h"
#include "engine/core/json_depth.h"
#include "engine/core/json_number.h"

namespace {

using Json = nlohmann::ordered_json;

/// The type that a field is exchanged with the JSON library as.
template <class Type>
using Plain = std::conditional_t<std::is_same_v<Type, ProText>, std::string, Type>;

// Guards the conversion that follows, which would cast without a range check: 3000000000 would
// turn into -1294967296 in a 32-bit int. Values that are not numbers pass, leaving a wrong type to
// the library's own error.
template <class Type>
void RequireRoom(const Json& value) {
    if constexpr (std::is_enum_v<Type>) {
        RequireRoom<std::underlying_type_t<Type>>(value);
    } else if constexpr (std::is_arithmetic_v<Type> && !std::is_same_v<Type, bool>) {
        if (value.is_number() && !engine::JsonNumber<Type>(value)) throw ProtoError("a number does not fit its field");
    }
}

// A row can be read without its key field; the error comes only when the key is asked for.
std::string RequireKey(const ProText& key) {
    if (!key.IsSet()) throw ProtoError("the row has no key");
    return key;
}

}  // namespace

std::string Missing_Anim_Config::getKey() const {
    return RequireKey(asset_fname);
}

std::string Target_Missing_Config::getKey() const {
    return RequireKey(name);
}

template <class Record>
Record FromJson(std::string_view text) {
    // Depth is judged on the raw text, before the parser builds anything from it.
    if (engine::NestsTooDeeply(text)) throw ProtoError("the JSON nests too deeply");
    const Json object = Json::parse(text);
    if (!object.is_object()) throw ProtoError("expected a JSON object");

    Record record;
    ForEachField<Record>([&]<class Type>(const Field<Record, Type>& field) {
        const auto value = object.find(field.name);
        // Null counts as absent, so the field keeps its default.
        if (value == object.end() || value->is_null()) return;
        RequireRoom<Type>(*value);
        record.*field.member = value->template get<Plain<Type>>();
    });
    return record;
}

template <class Record>
std::string ToJson(const Record& record) {
    Json object = Json::object();
    ForEachField<Record>([&]<class Type>(const Field<Record, Type>& field) {
        // The cast presents a ProText to the library as a plain string.
        object[field.name] = static_cast<const Plain<Type>&>(record.*field.member);
    });
    return object.dump();
}

// A new record type needs its field list and a line in each of these two groups.
template StringConfigData FromJson(std::string_view);
template AimConfigData FromJson(std::string_view);
template Missing_Anim_Config FromJson(std::string_view);
template Target_Missing_Config FromJson(std::string_view);
template QV::Data::EngineCfg FromJson(std::string_view);

template std::string ToJson(const StringConfigData&);
template std::string ToJson(const AimConfigData&);
template std::string ToJson(const Missing_Anim_Config&);
template std::string ToJson(const Target_Missing_Config&);
template std::string ToJson(const QV::Data::EngineCfg&);

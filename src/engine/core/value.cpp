/*
 * Holds authored data in one node type for every kind. A scalar keeps its text next to its number,
 * and a list or map keeps its children in `items`, where a map entry is simply a child with its
 * `key` set. Lookups by name are therefore linear scans in the order of insertion. The typed
 * readers go through `Expect`, which ends in `Fail`, and that puts the place given to `SetSource`
 * in front of the message.
 */
#include "engine/core/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/text.h"

namespace engine {

Value::Value(bool flag) : kind(Kind::Bool), number(flag), text(flag ? "true" : "false") {}
Value::Value(float number) : kind(Kind::Number), number(number), text(fmt::format("{}", number)) {}
Value::Value(double number) : kind(Kind::Number), number(number), text(fmt::format("{}", number)) {}
Value::Value(std::string text) : kind(Kind::Text), text(std::move(text)) {}

Value Value::Scalar(std::string_view word) {
    if (word.empty() || word == "~" || word == "null") return {};
    if (word == "true" || word == "false") return word == "true";
    // It starts as text and turns into a number only if the word parses, so `text` keeps the
    // spelling: 1.50 counts as 1.5 but still reads as "1.50".
    Value value{std::string(word)};
    if (const auto number = ParseDouble(word)) {
        value.kind = Kind::Number;
        value.number = *number;
    }
    return value;
}

Value Value::List(std::vector<Value> items) {
    Value list;
    list.kind = Kind::List;
    list.items = std::move(items);
    return list;
}

Value Value::Map() {
    Value map;
    map.kind = Kind::Map;
    return map;
}

void Value::Expect(Kind wanted, std::string_view description) const {
    if (kind != wanted) Fail(fmt::format("{} must be {}", key.empty() ? "this" : '"' + key + '"', description));
}

bool Value::AsBool() const {
    Expect(Kind::Bool, "true or false");
    return number != 0;
}

int Value::AsInt() const {
    Expect(Kind::Number, "a whole number");
    using Limits = std::numeric_limits<int>;
    // The range is tested before the cast, which would be undefined outside it: 2147483648 fails
    // here, and so does NaN, as it never equals its own floor.
    if (number != std::floor(number) || number < Limits::min() || number > Limits::max()) {
        Fail(text + " is not a whole number of 32 bits");
    }
    return static_cast<int>(number);
}

double Value::AsDouble() const {
    Expect(Kind::Number, "a number");
    return number;
}

const std::string& Value::AsText() const {
    // Only containers get into `Expect`, where the kind can't match, so this throws.
    if (IsList() || IsMap()) Expect(Kind::Text, "a text");
    return text;
}

const std::vector<Value>& Value::AsList() const {
    if (!IsNull()) Expect(Kind::List, "a list");
    return items;
}

const std::vector<Value>& Value::AsMap() const {
    if (!IsNull()) Expect(Kind::Map, "a map");
    return items;
}

const Value* Value::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, name, &Value::key);
    return found == items.end() ? nullptr : &*found;
}

const Value& Value::operator[](std::string_view name) const {
    // One shared null that lives as long as the program, so chains such as `value["a"]["b"]` work
    // when "a" is absent.
    static const Value kAbsent;
    const Value* found = Find(name);
    return found ? *found : kAbsent;
}

const Value& Value::Require(std::string_view name) const {
    const Value* found = Find(name);
    if (!found) Fail(fmt::format("\"{}\" is missing", name));
    return *found;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Value& entry : AsMap()) {
        // The entry fails, not the map, so the message names the entry's own line.
        if (std::ranges::find(keys, entry.key) == keys.end()) entry.Fail("unknown key \"" + entry.key + '"');
    }
}

Value& Value::Add(Value item) {
    if (IsNull()) kind = Kind::List;
    Expect(Kind::List, "a list");
    // An item taken from a map would otherwise bring its old key along.
    item.key.clear();
    return items.emplace_back(std::move(item));
}

Value& Value::Set(std::string name, Value item) {
    if (IsNull()) kind = Kind::Map;
    Expect(Kind::Map, "a map");
    item.key = std::move(name);
    const auto found = std::ranges::find(items, item.key, &Value::key);
    // A replaced entry keeps its position. The returned reference holds only until `items` next
    // grows.
    return found == items.end() ? items.emplace_back(std::move(item)) : *found = std::move(item);
}

void Value::SetSource(std::shared_ptr<const std::string> sourceFile, int sourceLine) {
    file = std::move(sourceFile);
    line = sourceLine;
}

std::string Value::Where() const {
    return file ? fmt::format("{}:{}", *file, line) : "";
}

void Value::Fail(std::string_view problem) const {
    throw ContentError(file ? fmt::format("{}: {}", Where(), problem) : std::string(problem));
}

}  // namespace engine

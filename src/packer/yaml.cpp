/*
 * Converts the node tree of yaml-cpp into engine values that carry their file and line. Convert
 * calls itself for lists and, through ConvertMap, for maps, where double keys are refused and
 * merge keys are resolved. Syntax errors of the parser leave in the same "file:line: problem" form
 * as the converter's own.
 */
#include "packer/yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <memory>
#include <set>

namespace packer {
namespace {

using engine::Value;

constexpr std::string_view kMergeKey = "<<";
/// Only an alias that contains itself gets this deep.
constexpr int kMaxDepth = 150;

class Converter {
public:
    // The name is held once and shared, since it is attached to every value converted.
    explicit Converter(const std::string& fileName) : file(std::make_shared<const std::string>(fileName)) {}

    // The caller passes the line, because the value of a map entry takes the line of its key. A
    // node that is neither scalar, list nor map, such as an empty one, stays a default value but
    // still gets its place.
    Value Convert(const YAML::Node& node, int line, int depth) const {
        if (depth > kMaxDepth) Fail(line, "this is nested too deeply");
        Value value;
        if (node.IsScalar()) {
            // The parser tags a plain word "?" and a quoted one "!".
            value = node.Tag() == "?" ? Value::Scalar(node.Scalar()) : Value(node.Scalar());
        } else if (node.IsSequence()) {
            value = Value::List();
            for (const YAML::Node& item : node) value.Add(Convert(item, LineOf(item), depth + 1));
        } else if (node.IsMap()) {
            value = ConvertMap(node, depth);
        }
        value.SetSource(file, line);
        return value;
    }

    [[noreturn]] void Fail(int line, std::string_view problem) const {
        throw engine::ContentError(fmt::format("{}:{}: {}", *file, line, problem));
    }

private:
    // The parser counts lines from 0, messages from 1.
    static int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

    /// An entry stands on the line of its key.
    Value ConvertMap(const YAML::Node& node, int depth) const {
        Value map = Value::Map();
        std::set<std::string> keys;
        for (const auto& entry : node) {
            const int line = LineOf(entry.first);
            if (!entry.first.IsScalar()) Fail(line, "a key must be a word or a number");
            const std::string& key = entry.first.Scalar();
            // Only keys written in this map are recorded, so overriding a merged key is no
            // duplicate. A second "<<" in one map is refused; several defaults go in a list.
            if (!keys.insert(key).second) Fail(line, fmt::format("'{}' is given twice", key));

            Value value = Convert(entry.second, line, depth + 1);
            if (key != kMergeKey) {
                map.Set(key, std::move(value));
            } else if (value.IsList()) {
                // Earlier maps in the list win, because a later one adds only what is still
                // missing.
                for (const Value& defaults : value.AsList()) AddMissing(map, defaults);
            } else {
                AddMissing(map, value);
            }
        }
        return map;
    }

    // With {a: 1} as the map and {a: 2, b: 3} as the defaults, `a` stays 1 and `b` becomes 3.
    static void AddMissing(Value& map, const Value& defaults) {
        for (const Value& entry : defaults.AsMap()) {
            if (!map.Find(entry.Key())) map.Set(entry.Key(), entry);
        }
    }

    std::shared_ptr<const std::string> file;
};

}  // namespace

Value ParseYaml(const std::string& text, const std::string& fileName) {
    // Made outside the `try`, so that the handler can use it to report the file name.
    const Converter converter(fileName);
    try {
        return converter.Convert(YAML::Load(text), 1, 0);
    } catch (const YAML::Exception& error) {
        converter.Fail(error.mark.line + 1, error.msg);
    }
}

}  // namespace packer

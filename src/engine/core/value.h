#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Something wrong in content. The message begins with the file and line where they are known.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A tree of authored data that remembers where it was written. Maps keep their order.
/// The `As...` readers throw a `ContentError` when the value is of another kind.
class Value {
public:
    enum class Kind : unsigned char { Null, Bool, Number, Text, List, Map };

    Value() = default;
    Value(bool flag);
    Value(int number) : Value(static_cast<double>(number)) {}
    Value(float number);
    Value(double number);
    Value(std::string text);
    Value(const char* text) : Value(std::string(text)) {}
    /// An unquoted word: null, a flag, a number or text, by its look. `AsText` gives it as written.
    static Value Scalar(std::string_view word);
    static Value List(std::vector<Value> items = {});
    static Value Map();

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    /// Any scalar reads as text; null as the empty text.
    const std::string& AsText() const;
    /// The items of a list; null has none.
    const std::vector<Value>& AsList() const;
    /// The values of a map, each with its `Key`; null has none.
    const std::vector<Value>& AsMap() const;

    /// The key under which this value stands in its map.
    const std::string& Key() const { return key; }
    /// Null when this is no map or lacks the key.
    const Value* Find(std::string_view name) const;
    /// A null value when the key is absent.
    const Value& operator[](std::string_view name) const;
    const Value& Require(std::string_view name) const;
    /// Fails on any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Appends to a list; null becomes a list.
    Value& Add(Value item);
    /// Adds or replaces an entry of a map; null becomes a map.
    Value& Set(std::string name, Value item);

    void SetSource(std::shared_ptr<const std::string> sourceFile, int sourceLine);
    /// "content/scenes/Game.yaml:12", or empty.
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class ValueCodec;

    void Expect(Kind wanted, std::string_view description) const;

    Kind kind = Kind::Null;
    int line = 0;
    double number = 0;
    std::string text;
    std::string key;
    std::vector<Value> items;
    std::shared_ptr<const std::string> file;
};

/// The packaged form, source places included. `LoadValue` throws a `ContentError` for damaged bytes.
std::string SaveValue(const Value& value);
Value LoadValue(std::string_view bytes);

}  // namespace engine

/*
 * Turns content values into fields, and fields back into values, for the basic types, enums and
 * references. `Codec::Read` and `Show` pick the `Parse` or `Print` overload for the type, and
 * compound types read their parts through `Read`, so that the parts get the same checks.
 * References are searched for from the scope's node outwards. Content that does not fit is
 * reported through `Fail` on a `Value`.
 */
#include "engine/scene/codec.h"

#include <charconv>

#include "engine/core/text.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

template <std::size_t kCount>
std::array<float, kCount> ReadFloats(const Value& value) {
    // The array codec fails unless the list has exactly `kCount` items. The callers' `bit_cast`
    // relies on the target being just that many floats, in the order in which content lists them.
    return Read<std::array<float, kCount>>(value);
}

void Parse(bool& field, const Value& value) {
    field = value.AsBool();
}
void Parse(float& field, const Value& value) {
    field = value.AsFloat();
}
void Parse(double& field, const Value& value) {
    field = value.AsDouble();
}
void Parse(std::string& field, const Value& value) {
    field = value.AsText();
}
void Parse(Value& field, const Value& value) {
    field = value;
}

void Parse(Vec2& field, const Value& value) {
    field = value.IsNumber() ? Vec2{1, 1} * value.AsFloat() : std::bit_cast<Vec2>(ReadFloats<2>(value));
}

void Parse(Vec3& field, const Value& value) {
    field = value.IsNumber() ? kOne * value.AsFloat() : std::bit_cast<Vec3>(ReadFloats<3>(value));
}

void Parse(Rect& field, const Value& value) {
    field = std::bit_cast<Rect>(ReadFloats<4>(value));
}

/// Four numbers are the quaternion itself, as imported models give it.
void Parse(Quat& field, const Value& value) {
    // Normalising evens out rounding in the written numbers. A list of any other length goes on to
    // `Vec3`, which insists on three.
    field = value.AsList().size() == 4 ? std::bit_cast<Quat>(ReadFloats<4>(value)).Normalized()
                                       : Quat::Euler(Read<Vec3>(value));
}

void Parse(Color& field, const Value& value) {
    if (value.IsList()) {
        const auto channels = Read<std::vector<float>>(value);
        if (channels.size() != 3 && channels.size() != 4) value.Fail("a colour has three or four numbers");
        field = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
        return;
    }
    // Six digits get an opaque alpha: "#ff8000" becomes "#ff8000ff".
    const std::string text = value.AsText() + (value.AsText().size() == 7 ? "ff" : "");
    std::uint32_t bits = 0;
    // `from_chars` stops at the first character that is no hex digit, so only a pointer at the
    // very end means that all eight were read.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], &text[9], bits, 16).ptr != &text[9]) {
        value.Fail("a colour is \"#rrggbb\" or \"#rrggbbaa\", in quotes");
    }
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
    // Red is in the highest byte: for "#ff8000ff" the shift by 16 leaves 0x80, a green of 128 /
    // 255, about 0.5.
    field = {channel(24), channel(16), channel(8), channel(0)};
}

void Parse(Curve& field, const Value& value) {
    const std::vector<Value>& entries = value.AsList();
    auto& keys = field.keys = {};
    for (const Value& entry : entries) {
        if (entry.AsList().size() == 4) {
            keys.push_back(std::bit_cast<Curve::Key>(ReadFloats<4>(entry)));
        } else {
            const Vec2 point = Read<Vec2>(entry);
            keys.push_back({point.x, point.y});
        }
        // Equal times would make the slopes below divide by zero.
        if (keys.size() > 1 && keys.back().time <= keys[keys.size() - 2].time) entry.Fail("a curve's times must rise");
    }
    // A second pass, since a slope needs the key after it too. Keys written with four numbers keep
    // their own slopes, and a lone key is left as it is.
    for (std::size_t i = 0; keys.size() > 1 && i < keys.size(); ++i) {
        if (entries[i].AsList().size() == 4) continue;
        // At either end the key stands in for its missing neighbour, so the slope is taken from
        // one side. For (0, 0), (1, 1), (3, 5) the slopes are 1, 5/3 and 2; for (0, 0), (1, 1),
        // (2, 0) the middle one is a peak and gets 0.
        const Curve::Key &before = keys[i == 0 ? 0 : i - 1], &after = keys[std::min(i + 1, keys.size() - 1)];
        // A peak or the edge of a plateau is level, so that the curve does not swing past its keys.
        const bool turns = &before != &keys[i] && &after != &keys[i] &&
                           (keys[i].value - before.value) * (after.value - keys[i].value) <= 0;
        keys[i].inSlope = keys[i].outSlope = turns ? 0 : (after.value - before.value) / (after.time - before.time);
    }
}

void Parse(LayerMask& field, const Value& value) {
    if (value.IsMap()) {
        // The inner value may itself be a name or a list; a list is united first and then inverted
        // as a whole.
        field = ~Read<LayerMask>(value.Require("except"));
    } else if (value.IsList()) {
        // Must start without bits, because a default `LayerMask` is what "all" gives.
        field = {0};
        for (const Value& name : value.AsList()) field.bits |= Read<LayerMask>(name).bits;
    } else {
        field = value.AsText() == "all" ? LayerMask{} : LayerMask::Of({value.AsText()});
    }
}

Value Print(const auto& field) {
    return field;
}
Value Print(const Vec2& v) {
    return Value::List({v.x, v.y});
}
Value Print(const Vec3& v) {
    return Value::List({v.x, v.y, v.z});
}
Value Print(const Quat& rotation) {
    return Print(rotation.EulerAngles());
}
Value Print(const Color& c) {
    return Value::List({c.r, c.g, c.b, c.a});
}
Value Print(const Rect& r) {
    return Value::List({r.x, r.y, r.width, r.height});
}
Value Print(const LayerMask& mask) {
    return static_cast<double>(mask.bits);
}

Value Print(const Curve& curve) {
    Value keys = Value::List();
    // Writes the slopes as well, so that reading the list back keeps them instead of working them
    // out anew.
    for (const Curve::Key& key : curve.keys) keys.Add(Value::List({key.time, key.value, key.inSlope, key.outSlope}));
    return keys;
}

/// A signature ends in "= Enum::Name]", or in "= (Enum)7]" for a number without a name.
std::string_view EnumeratorName(std::string_view signature) {
    signature.remove_suffix(1);
    // "= Smoothing::Always" yields "Always". "= (Smoothing)7" stops at the bracket and yields an
    // empty name, which `ReadEnum` skips and `ShowEnum` replaces by the number.
    const std::size_t before = signature.find_last_of(":) ");
    return signature[before] == ')' ? "" : signature.substr(before + 1);
}

Entity* FirstFit(Object& node, bool (*fits)(Entity*)) {
    // The node itself goes before its components, and those go in list order.
    if (fits(&node)) return &node;
    for (const auto& component : node.ComponentList()) {
        if (fits(component.get())) return component.get();
    }
    return nullptr;
}

Ref<Object> FindNode(const Value& reference, const Scope& scope) {
    constexpr std::string_view kResourcePrefix = "res:";
    const std::string& path = reference.AsText();
    if (path.starts_with(kResourcePrefix)) return LoadTemplate(path.substr(kResourcePrefix.size()));
    // A default `Scope` has no node to search from; the null makes `ResolveReference` fail.
    if (!scope.node) return nullptr;

    Ref<Transform> from = scope.node->GetTransform();
    if (path == ".") return from->GetObject();
    if (path == "..") return from->Parent() ? from->Parent()->GetObject() : nullptr;
    // Widens the search one ancestor at a time, so the nearest match wins. If each row of a list
    // has a "Label", a reference from within a row finds its own before the others come into view.
    // At each level a direct `Find` goes first, and only without it do several matches count as
    // ambiguous.
    for (; from; from = from->Parent()) {
        if (const Ref<Transform> child = from->Find(path)) return child->GetObject();
        std::vector<Ref<Object>> matches = from->Node().Subtree();
        std::erase_if(matches, [&](const Ref<Object>& node) { return !node->GetTransform()->PathEndsWith(path); });
        if (matches.size() > 1) {
            reference.Fail('"' + path + "\" may mean " + matches[0]->Path() + " or " + matches[1]->Path());
        }
        if (!matches.empty()) return matches[0];
    }
    return nullptr;
}

}  // namespace

template <class F>
requires OneOf<F, bool, float, double, std::string, Value, Vec2, Vec3, Quat, Color, Rect, Curve, LayerMask>
void Codec<F>::Read(F& field, const Value& value, const Scope&) {
    Parse(field, value);
}

template <class F>
requires OneOf<F, bool, float, double, std::string, Value, Vec2, Vec3, Quat, Color, Rect, Curve, LayerMask> Value
Codec<F>::Show(const F& field) {
    return Print(field);
}

// The members are defined in this file, so a type added to the `OneOf` lists also needs its
// `Parse` and a line here, or its users will not link.
template struct Codec<bool>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Value>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Quat>;
template struct Codec<Color>;
template struct Codec<Rect>;
template struct Codec<Curve>;
template struct Codec<LayerMask>;

int ReadEnum(const Value& value, std::span<const char* const> signatures) {
    if (value.IsNumber()) return value.AsInt();
    std::string known;
    for (std::size_t number = 0; number < signatures.size(); ++number) {
        const std::string_view name = EnumeratorName(signatures[number]);
        if (name.empty()) continue;
        // Case is ignored. The index is the enumerator's value, as the signatures are made for the
        // values from 0 on.
        if (ToLower(name) == ToLower(value.AsText())) return static_cast<int>(number);
        known.append(" ").append(name);
    }
    value.Fail('"' + value.AsText() + "\" is none of:" + known);
}

Value ShowEnum(int number, std::span<const char* const> signatures) {
    const std::string_view name =
        number >= 0 && number < std::ssize(signatures) ? EnumeratorName(signatures[number]) : "";
    // A value without a name, or outside the signatures, is shown as a number, which `ReadEnum`
    // takes back.
    return name.empty() ? Value(number) : Value(std::string(name));
}

Entity* ResolveReference(const Value& reference, const Scope& scope, bool (*fits)(Entity*),
                         const std::type_info& type) {
    const Ref<Object> node = FindNode(reference, scope);
    // A missing node and a node without a fitting component fail with different messages.
    if (!node) reference.Fail("there is no \"" + reference.AsText() + '"');
    Entity* found = FirstFit(*node, fits);
    if (!found) reference.Fail('"' + reference.AsText() + "\" has no " + TypeName(type));
    return found;
}

}  // namespace engine

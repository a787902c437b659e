#pragma once

#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/value.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"

// How each type of field is written in content:
//   bool, integers, float, double, std::string, Value (kept as it is)
//   Vec2, Vec3       [x, y, z], or one number for all       Quat   Euler angles [x, y, z]
//   Color            "#rrggbb", "#rrggbbaa" or [r, g, b, a] Rect   [x, y, width, height]
//   Curve            [[time, value], ...], smooth; a key may add its in and out slopes
//   enum class       the enumerator's name (values 0 to 31) or its number
//   Ref<T>           a node of the template by the end of its path ("Label", "Row/Label"), the nearest first;
//                    "." is the node itself, ".." its parent, "res:UnPack/Cell" the root of another template
//   shared_ptr<T>    an asset's resource path; or a map, when T has `FromValue(const Value&)` or `Describe`
//                    (only a map when T has no `kExtension`)
//   vector, array, optional, map with text or number keys, and any struct with `Describe`
// Specialise `Codec` for another type.
namespace engine {

template <class T>
class Schema;

template <class T>
void Collect(Members& members, void (*describe)(Schema<T>&)) {
    Schema<T> schema(members);
    describe(schema);
}

template <class T>
const Members& MembersOf() {
    static const Members members = [] {
        Members collected;
        Collect(collected, &T::Describe);
        return collected;
    }();
    return members;
}

/// `Read` is required. `Copy` is needed only by what holds references, and `Show` only for inspection.
template <class F>
struct Codec;

template <class F>
void CopyField(F& to, const F& from, const Twins& twins) {
    if constexpr (requires { Codec<F>::Copy(to, from, twins); }) {
        Codec<F>::Copy(to, from, twins);
    } else {
        to = from;
    }
}

template <class F>
Value ShowField(const F& field) {
    if constexpr (requires { Codec<F>::Show(field); }) {
        return Codec<F>::Show(field);
    } else {
        return {};
    }
}

template <class F>
F Read(const Value& value, const Scope& scope = {}) {
    F field{};
    Codec<F>::Read(field, value, scope);
    return field;
}

template <class F, class... Types>
concept OneOf = (std::same_as<F, Types> || ...);

template <class F>
requires OneOf<F, bool, float, double, std::string, Value, Vec2, Vec3, Quat, Color, Rect, Curve, LayerMask>
struct Codec<F> {
    static void Read(F& field, const Value& value, const Scope&);
    static Value Show(const F& field);
};

template <std::integral F>
requires(!std::same_as<F, bool>) struct Codec<F> {
    static void Read(F& field, const Value& value, const Scope&) { field = static_cast<F>(value.AsInt()); }
    static Value Show(F field) { return static_cast<double>(field); }
};

/// `signatures` are the compiler's names of `EnumSignature` for the values from 0 on.
int ReadEnum(const Value& value, std::span<const char* const> signatures);
Value ShowEnum(int number, std::span<const char* const> signatures);

template <auto kEnumerator>
constexpr const char* EnumSignature() {
    return __PRETTY_FUNCTION__;
}

template <class F>
requires std::is_enum_v<F>
struct Codec<F> {
    static constexpr auto kSignatures = []<int... kNumbers>(std::integer_sequence<int, kNumbers...>) {
        return std::array{EnumSignature<static_cast<F>(kNumbers)>()...};
    }
    (std::make_integer_sequence<int, 32>());

    static void Read(F& field, const Value& value, const Scope&) {
        field = static_cast<F>(ReadEnum(value, kSignatures));
    }
    static Value Show(F field) { return ShowEnum(static_cast<int>(field), kSignatures); }
};

/// The node that a reference names, or the first of its components, that `fits`. Fails when there is none.
Entity* ResolveReference(const Value& reference, const Scope& scope, bool (*fits)(Entity*), const std::type_info& type);

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& field, const Value& value, const Scope& scope) {
        const auto fits = [](Entity* entity) { return dynamic_cast<T*>(entity) != nullptr; };
        field = value.IsNull() ? nullptr : From(ResolveReference(value, scope, fits, typeid(T)));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Twins& twins) {
        const std::size_t slot = from.Lifetime().slot;
        to = from && slot < twins.size() && twins[slot] ? From(twins[slot]) : from;
    }
    static Value Show(const Ref<T>& field) {
        return field ? Value(dynamic_cast<const Entity*>(field.Get())->Path()) : Value();
    }

private:
    static Ref<T> From(Entity* entity) {
        if constexpr (std::derived_from<T, Entity>) {
            return static_cast<T*>(entity);
        } else {
            return {dynamic_cast<T*>(entity), entity->Lifetime()};
        }
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    using Kind = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& field, const Value& value, const Scope& scope) {
        if (value.IsNull()) {
            field = nullptr;
        } else if (value.IsMap()) {
            field = Inline(value, scope);
        } else if constexpr (requires { Kind::kExtension; }) {
            if (!(field = Resources::Load<Kind>(value.AsText())))
                value.Fail("there is no " + TypeName(typeid(T)) + " \"" + value.AsText() + '"');
        } else {
            value.Fail("a " + TypeName(typeid(T)) + " is written in place");
        }
    }
    static Value Show(const std::shared_ptr<T>& field) { return field ? Value(field->path) : Value(); }

private:
    static std::shared_ptr<Kind> Inline(const Value& value, [[maybe_unused]] const Scope& scope) {
        if constexpr (requires { Kind::FromValue(value); }) {
            return Kind::FromValue(value);
        } else if constexpr (requires { &Kind::Describe; }) {
            auto asset = std::make_shared<Kind>();
            MembersOf<Kind>().Read(asset.get(), value, scope);
            return asset;
        } else {
            value.Fail("this must be a resource path");
        }
    }
};

template <class F>
requires requires {
    &F::Describe;
}
struct Codec<F> {
    static void Read(F& field, const Value& value, const Scope& scope) { MembersOf<F>().Read(&field, value, scope); }
    static void Copy(F& to, const F& from, const Twins& twins) { MembersOf<F>().Copy(&to, &from, twins); }
    static Value Show(const F& field) { return MembersOf<F>().Show(&field); }
};

template <class F>
Value ShowItems(const F& items) {
    Value list = Value::List();
    for (const auto& item : items) list.Add(ShowField(item));
    return list;
}

template <class F>
struct Codec<std::vector<F>> {
    static void Read(std::vector<F>& field, const Value& value, const Scope& scope) {
        field.clear();
        for (const Value& item : value.AsList()) field.push_back(engine::Read<F>(item, scope));
    }
    static void Copy(std::vector<F>& to, const std::vector<F>& from, const Twins& twins) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], twins);
    }
    static Value Show(const std::vector<F>& field) { return ShowItems(field); }
};

template <class F, std::size_t kCount>
struct Codec<std::array<F, kCount>> {
    static void Read(std::array<F, kCount>& field, const Value& value, const Scope& scope) {
        if (value.AsList().size() != kCount) value.Fail("this must list " + std::to_string(kCount) + " items");
        for (std::size_t i = 0; i < kCount; ++i) Codec<F>::Read(field[i], value.AsList()[i], scope);
    }
    static void Copy(std::array<F, kCount>& to, const std::array<F, kCount>& from, const Twins& twins) {
        for (std::size_t i = 0; i < kCount; ++i) CopyField(to[i], from[i], twins);
    }
    static Value Show(const std::array<F, kCount>& field) { return ShowItems(field); }
};

template <class F>
struct Codec<std::optional<F>> {
    static void Read(std::optional<F>& field, const Value& value, const Scope& scope) {
        field = value.IsNull() ? std::nullopt : std::optional(engine::Read<F>(value, scope));
    }
    static void Copy(std::optional<F>& to, const std::optional<F>& from, const Twins& twins) {
        to.reset();
        if (from) CopyField(to.emplace(), *from, twins);
    }
    static Value Show(const std::optional<F>& field) { return field ? ShowField(*field) : Value(); }
};

/// Entries are added to those that an extended template gave.
template <class Key, class F, class Less>
struct Codec<std::map<Key, F, Less>> {
    using Map = std::map<Key, F, Less>;

    static void Read(Map& field, const Value& value, const Scope& scope) {
        for (const Value& entry : value.AsMap()) {
            Codec<F>::Read(field[engine::Read<Key>(Value::Scalar(entry.Key()))], entry, scope);
        }
    }
    static void Copy(Map& to, const Map& from, const Twins& twins) {
        to.clear();
        for (const auto& [key, item] : from) CopyField(to[key], item, twins);
    }
};

template <class F>
inline constexpr int kChannels = std::is_arithmetic_v<F>       ? 1
                                 : OneOf<F, Vec2, Vec3, Color> ? sizeof(F) / sizeof(float)
                                                               : 0;

template <class F>
inline constexpr FieldOps kFieldOps{
    [](void* field, const Value& value, const Scope& scope) { Codec<F>::Read(*static_cast<F*>(field), value, scope); },
    [](void* to, const void* from, const Twins& twins) {
        CopyField(*static_cast<F*>(to), *static_cast<const F*>(from), twins);
    },
    [](const void* field) { return ShowField(*static_cast<const F*>(field)); },
    kChannels<F>,
    []([[maybe_unused]] const void* field, [[maybe_unused]] float* out) {
        if constexpr (std::is_arithmetic_v<F>) {
            *out = static_cast<float>(*static_cast<const F*>(field));
        } else if constexpr (kChannels<F> > 0) {
            __builtin_memcpy(out, field, sizeof(F));
        }
    },
    []([[maybe_unused]] void* field, [[maybe_unused]] const float* in) {
        if constexpr (std::is_floating_point_v<F>) {
            *static_cast<F*>(field) = *in;
        } else if constexpr (std::is_integral_v<F>) {
            *static_cast<F*>(field) = static_cast<F>(RoundToInt(*in));
        } else if constexpr (kChannels<F> > 0) {
            __builtin_memcpy(field, in, sizeof(F));
        }
    },
};

}  // namespace engine

#pragma once

#include <bit>
#include <concepts>
#include <type_traits>

#include "engine/scene/codec.h"
#include "engine/scene/component_type.h"

namespace engine {

/// How a class declares, in `static void Describe(Schema<T>&)`, the fields that content may set and the
/// methods that clip events and buttons may call. Cloning copies the declared fields and no others.
/// Components, assets and plain structs (as fields of either) can be described. codec.h lists the field types.
///
///     schema.Field("hinge", &Gate::hinge).Field("swingSeconds", &Gate::swingSeconds).Method("Slam", &Gate::Slam);
template <class T>
class Schema {
public:
    explicit Schema(Members& members) : members(members) {}

    template <class F, class Base>
    Schema& Field(std::string_view name, F Base::*member) {
        members.fields.push_back({name, &kFieldOps<F>, &Locate<F, Base>, std::bit_cast<std::ptrdiff_t>(member)});
        return *this;
    }

    /// The method takes nothing, or one text, number or enumerator.
    template <class Result, class Base, class... Parameter>
    Schema& Method(std::string_view name, Result (Base::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        members.methods.push_back({name,
                                   [method](Component& owner, [[maybe_unused]] const Value& argument) {
                                       (static_cast<T&>(owner).*
                                        method)(ReadArgument<std::remove_cvref_t<Parameter>>(argument)...);
                                   },
                                   []([[maybe_unused]] const Value& argument) {
                                       (static_cast<void>(ReadArgument<std::remove_cvref_t<Parameter>>(argument)), ...);
                                   }});
        return *this;
    }

    /// Takes over what a base component declares. A class without a `Describe` of its own has its base's.
    template <class Base>
    Schema& Inherit() {
        static_assert(std::derived_from<T, Base> && std::derived_from<Base, Component>);
        Collect(members, &Base::Describe);
        return *this;
    }

private:
    template <class F, class Base>
    static void* Locate(void* owner, std::ptrdiff_t member) {
        using Root = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
        return &(static_cast<T*>(static_cast<Root*>(owner))->*std::bit_cast<F Base::*>(member));
    }

    template <class F>
    static F ReadArgument(const Value& argument) {
        if constexpr (std::same_as<F, std::string_view>) {
            return argument.AsText();
        } else {
            F value{};
            if (!argument.IsNull()) Codec<F>::Read(value, argument, {});
            return value;
        }
    }

    Members& members;
};

/// The `Decode` of an asset that is plain described data.
template <class T>
std::shared_ptr<T> DecodeDescribed(std::string_view bytes) {
    auto asset = std::make_shared<T>();
    Codec<T>::Read(*asset, LoadValue(bytes), {});
    return asset;
}

}  // namespace engine

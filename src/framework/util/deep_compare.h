#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/scene/schema.h"

/// Equality by the fields that a class declares in its `Describe`.
namespace DeepCompare {

/// True for one and the same object, false when one is null or their classes differ.
template <class T>
bool Compare(const T* obj, const T* another, std::string_view ignoreProperty = {}) {
    if (obj == another) return true;
    if (!obj || !another || typeid(*obj) != typeid(*another)) return false;
    if constexpr (requires { &T::Describe; }) {
        using Owner = std::conditional_t<std::is_base_of_v<engine::Component, T>, engine::Component, T>;
        const auto stored = [](const engine::FieldInfo& field, const Owner* owner) {
            return engine::SaveValue(field.ops->show(field.In(owner)));
        };
        for (const engine::FieldInfo& field : engine::MembersOf<T>().fields) {
            if (field.name != ignoreProperty && stored(field, obj) != stored(field, another)) return false;
        }
        return true;
    } else {
        return *obj == *another;
    }
}

/// Described fields are compared by value at any depth, so this asks no more than `Compare` does.
template <class T>
bool CompareEx(const T* obj, const T* another) {
    return Compare(obj, another);
}

}  // namespace DeepCompare

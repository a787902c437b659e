#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <tuple>

/// One stored member of a record. The codecs and the packer all work from these descriptions.
template <class Owner, class Type>
struct Field {
    int number;
    const char* name;
    Type Owner::*member;
};

// For clang 14, which compiles the fuzzer and cannot deduce this by itself.
template <class Owner, class Type>
Field(int, const char*, Type Owner::*) -> Field<Owner, Type>;

/// A member that is stored by name alone.
template <class Owner, class Type>
constexpr Field<Owner, Type> JsonField(const char* name, Type Owner::*member) {
    return {0, name, member};
}

/// The fields of a record type, in the order they are written. Containers have just this one; every other type
/// specializes the list.
template <class Record>
inline constexpr auto kFields = std::tuple{Field{1, "F", &Record::F}};

template <class Record, class Visit>
void ForEachField(Visit visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, kFields<Record>);
}

/// The members of an enumeration whose values follow each other from `first`.
struct EnumMembers {
    const char* typeName;
    int first;
    std::array<std::string_view, 16> names;

    constexpr bool Contains(int value) const {
        return value >= first && value - first < std::ssize(names) && !names[value - first].empty();
    }

    constexpr std::optional<int> ValueOf(std::string_view name) const {
        for (int value = first; Contains(value); ++value) {
            if (names[value - first] == name) return value;
        }
        return std::nullopt;
    }
};

template <class Enum>
extern const EnumMembers kMembers;

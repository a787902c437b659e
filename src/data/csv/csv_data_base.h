#pragma once

#include <string_view>

namespace nudra {

/// The base of the records of CSV tables. Each lists its columns in a tuple `kColumns`, the integer key first.
struct CSVDataBase {};

struct CSVInfoAttribute {
    bool IsExport = true;
    /// The column's title, written under its name.
    std::string_view Description{};
};

template <class Record, class Type>
struct CSVColumn {
    constexpr CSVColumn(std::string_view name, Type Record::*member, std::string_view description = {})
        : name(name), member(member), info{true, description} {}

    std::string_view name;
    Type Record::*member;
    CSVInfoAttribute info;
};

}  // namespace nudra

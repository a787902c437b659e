#pragma once

#include <fmt/core.h>

#include <string_view>
#include <type_traits>

#include "data/records/json_fields.h"
#include "data/records/record_ops.h"
#include "data/records/table_fields.h"
#include "engine/core/value.h"

// Fills records from YAML. Whatever does not fit fails at its own line.
namespace packer::tables {

/// Names of tables and fields match without regard to case.
bool SameName(std::string_view a, std::string_view b);
/// Null if the row has no such field.
const engine::Value* FindField(const engine::Value& row, std::string_view name);
/// Fails if two keys name the same field.
void RequireDistinctFields(const engine::Value& row);

/// For the generated records: a map by field name, or a list of all fields in order.
void ReadRecord(const engine::Value& source, kestrix::data::Record& record);

int ReadEnum(const engine::Value& source, const EnumMembers& members);

template <class T>
void ReadCell(const engine::Value& source, T& cell) {
    if constexpr (std::is_same_v<T, int>) {
        cell = source.AsInt();
    } else if constexpr (std::is_same_v<T, float>) {
        cell = source.AsFloat();
    } else if constexpr (std::is_enum_v<T>) {
        cell = static_cast<T>(ReadEnum(source, kMembers<T>));
    } else if constexpr (std::is_same_v<T, ProText>) {
        cell = source.AsText();
    } else {
        for (const engine::Value& item : source.AsList()) cell.push_back(item.AsText());
    }
}

/// For the rows of the ".cfg" tables.
template <class Row>
void ReadRow(const engine::Value& source, Row& row) {
    RequireDistinctFields(source);
    for (const engine::Value& cell : source.AsMap()) {
        bool known = false;
        ForEachField<Row>([&](const auto& field) {
            if (!SameName(field.name, cell.Key())) return;
            ReadCell(cell, row.*field.member);
            known = true;
        });
        if (!known) cell.Fail(fmt::format("this table has no field '{}'", cell.Key()));
    }
}

}  // namespace packer::tables

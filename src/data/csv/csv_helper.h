#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "data/csv/csv_data_base.h"
#include "data/row_table.h"
#include "engine/core/math.h"

namespace nudra {

/// Reads and writes designers' tables: a line of column names, a line of titles, and then a record a line with its
/// integer key first. Cells are not quoted. The game itself reads none.
class CSVHelper {
public:
    using Texts = std::vector<std::string>;
    using Columns = std::map<std::string, Texts, std::less<>>;

    /// The index of the first data line.
    static int GetDataIndex() { return 2; }
    /// "int" for "Int32", "float[]" for "Single[]" and so on; any other name as it is.
    static std::string GetTypeName(std::string_view typeName);

    // A table lies in "Data/CSVs" beside the package. An empty name, or one that leads elsewhere, names none.
    static std::string ReadCSV(const std::string& tableName);
    static bool WriteCSV(const std::string& tableName, const std::string& content, const std::string& encoding);
    /// The largest key; 0 when none is positive.
    static int GetDataCount(const std::string& tableName);

    /// Reads GB2312 and gives UTF-8, without the closing line break. Empty on any failure.
    static std::string ReadString(const std::string& path);
    /// Adds a closing line break. A failure is logged and keeps the old file.
    static bool WriteString(const std::string& path, const std::string& content, const std::string& encoding);

    /// A line that does not parse, or whose key has come before, is logged and dropped.
    template <class T>
    static RowTable<T> GetTableData(std::string_view text);
    /// Throws for a text that no cell can hold: one with a comma or a line break.
    template <class T>
    static std::string GetCSVContent(const RowTable<T>& records);
    /// The cells of each column. Those that a line lacks are empty, and those beyond the header are ignored.
    static Columns ReadDataToDict(const Texts& lines, int first);

    // An empty cell gives the type's default; one that does not parse throws.
    static int GetInt(std::string_view cell);
    static float GetFloat(std::string_view cell);
    static bool GetBool(std::string_view cell);
    static std::string GetString(std::string_view cell) { return std::string(cell); }
    /// "|1&2&3", with any first character.
    static engine::Vec3 GetVecter3(std::string_view cell);
    static Texts GetStringArray(std::string_view cell);
    static std::vector<int> GetIntArray(std::string_view cell);
    static std::vector<float> GetFloatArray(std::string_view cell);
    /// "|1&2&3|4&5&6", with any first character.
    static std::vector<engine::Vec3> GetVecter3Array(std::string_view cell);

    // Fractions get two decimals.
    /// Leaves empty texts out, and throws for one with a "|".
    static std::string SetArrayToString(const Texts& values);
    static std::string SetArrayToInt(const std::vector<int>& values);
    static std::string SetArrayToFloat(const std::vector<float>& values);
    static std::string SetVecter3(engine::Vec3 value) { return SetArrayToVecter3({value}); }
    static std::string SetArrayToVecter3(const std::vector<engine::Vec3>& values);

private:
    /// Null for a column that the table lacks.
    using CellOf = std::function<const std::string*(std::string_view column)>;

    /// What `read` throws is logged, and costs only that line.
    static void ForEachRecord(std::string_view text, const std::function<void(int key, const CellOf& cellOf)>& read);
    static std::string JoinCells(const Texts& cells);

    static void Read(std::string_view cell, int& value) { value = GetInt(cell); }
    static void Read(std::string_view cell, float& value) { value = GetFloat(cell); }
    static void Read(std::string_view cell, bool& value) { value = GetBool(cell); }
    static void Read(std::string_view cell, std::string& value) { value = GetString(cell); }
    static void Read(std::string_view cell, engine::Vec3& value) { value = GetVecter3(cell); }
    static void Read(std::string_view cell, Texts& value) { value = GetStringArray(cell); }
    static void Read(std::string_view cell, std::vector<int>& value) { value = GetIntArray(cell); }
    static void Read(std::string_view cell, std::vector<float>& value) { value = GetFloatArray(cell); }
    static void Read(std::string_view cell, std::vector<engine::Vec3>& value) { value = GetVecter3Array(cell); }

    static std::string Write(int value) { return std::to_string(value); }
    static std::string Write(float value);
    static std::string Write(bool value) { return value ? "True" : "False"; }
    static std::string Write(const std::string& value) { return value; }
    static std::string Write(engine::Vec3 value) { return SetVecter3(value); }
    static std::string Write(const Texts& value) { return SetArrayToString(value); }
    static std::string Write(const std::vector<int>& value) { return SetArrayToInt(value); }
    static std::string Write(const std::vector<float>& value) { return SetArrayToFloat(value); }
    static std::string Write(const std::vector<engine::Vec3>& value) { return SetArrayToVecter3(value); }
};

template <class T>
RowTable<T> CSVHelper::GetTableData(std::string_view text) {
    static_assert(std::is_base_of_v<CSVDataBase, T>);
    RowTable<T> records;
    ForEachRecord(text, [&](int key, const CellOf& cellOf) {
        if (records.Contains(key)) throw std::runtime_error("the key is taken");
        const auto record = std::make_shared<T>();
        const auto read = [&](const auto& column) {
            if (const std::string* cell = cellOf(column.name)) Read(*cell, (*record).*column.member);
        };
        std::apply([&](const auto&... column) { (read(column), ...); }, T::kColumns);
        records.Set(key, record);
    });
    return records;
}

template <class T>
std::string CSVHelper::GetCSVContent(const RowTable<T>& records) {
    const auto line = [](const auto& cellOf) {
        return std::apply([&](const auto&... column) { return JoinCells({std::string(cellOf(column))...}); },
                          T::kColumns);
    };
    std::string content = line([](const auto& column) { return column.name; }) + '\n' +
                          line([](const auto& column) { return column.info.Description; });
    for (const auto& entry : records) {
        content += '\n' + line([&](const auto& column) { return Write((*entry.second).*column.member); });
    }
    return content;
}

}  // namespace nudra

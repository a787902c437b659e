/*
 * Reads and writes comma-separated tables and converts single cells to and from values. Reading
 * decodes GB2312 to UTF-8, splits the text into lines, gathers the cells into columns by name and
 * hands each record to a callback that asks for its cells. Writing joins cells and encodes the
 * result. The format has no quoting: commas part cells, '|' parts list elements and '&' parts
 * vector components, so `JoinCells` and `SetArrayToString` refuse text that holds their separator.
 */
#include "data/csv/csv_helper.h"

#include <iconv.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"

namespace nudra {
namespace {

using engine::Log;
using engine::Split;
using engine::Vec3;

/// Nothing for an unknown encoding, and for a text that one of the two cannot hold.
std::optional<std::string> Convert(std::string text, const std::string& from, const std::string& to) {
    const iconv_t converter = iconv_open(to.c_str(), from.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

    // No encoding takes more than four bytes for one, and a byte-order mark.
    std::string converted(4 * (text.size() + 1), '\0');
    char* in = text.data();
    char* out = converted.data();
    std::size_t inLeft = text.size();
    std::size_t outLeft = converted.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);

    // `iconv` stops at the first character it cannot convert, so input left over means failure.
    if (inLeft > 0) return std::nullopt;
    converted.resize(converted.size() - outLeft);
    return converted;
}

std::optional<std::string> TablePath(const std::string& tableName) {
    if (tableName.empty()) return std::nullopt;
    return engine::Files::Below(engine::Paths::Package() + "/../Data/CSVs", tableName + ".csv");
}

CSVHelper::Texts Lines(std::string_view text) {
    // With '\r' gone, files with either kind of line break give the same lines.
    return Split(engine::ReplaceAll(text, "\r", ""), '\n');
}

std::string_view FirstCell(std::string_view line) {
    return line.substr(0, line.find(','));
}

template <class T>
T Require(std::optional<T> parsed, std::string_view text) {
    // Thrown inside a record's callback, this costs that one record, because `ForEachRecord`
    // catches it.
    if (!parsed) throw std::invalid_argument(fmt::format("\"{}\" cannot be read", text));
    return *parsed;
}

int ToInt(std::string_view text) {
    return Require(engine::ParseInt(text), text);
}

float ToFloat(std::string_view text) {
    return Require(engine::ParseFloat(text), text);
}

Vec3 ToVec3(std::string_view text) {
    const CSVHelper::Texts parts = Split(text, '&');
    // `at` throws when there are fewer than three parts, as in "1&2". Further parts are ignored.
    return {ToFloat(parts.at(0)), ToFloat(parts.at(1)), ToFloat(parts.at(2))};
}

template <class T>
std::vector<T> ReadList(std::string_view cell, T (*read)(std::string_view)) {
    std::vector<T> values;
    if (cell.empty()) return values;
    for (const std::string& element : Split(cell, '|')) values.push_back(read(element));
    return values;
}

std::string Join(const auto& values, char separator, const auto& write) {
    std::string joined;
    for (const auto& value : values) joined += write(value) + separator;
    if (!joined.empty()) joined.pop_back();
    return joined;
}

std::string Without(std::string_view separators, std::string_view text) {
    if (text.find_first_of(separators) == std::string_view::npos) return std::string(text);
    throw std::invalid_argument(fmt::format("\"{}\" holds a separator", text));
}

}  // namespace

std::string CSVHelper::GetTypeName(std::string_view typeName) {
    static const std::map<std::string_view, std::string_view> kShort{
        {"Int32", "int"},     {"Single", "float"},     {"Boolean", "bool"},      {"String", "string"},
        {"Int32[]", "int[]"}, {"Single[]", "float[]"}, {"String[]", "string[]"},
    };
    return std::string(kShort.contains(typeName) ? kShort.at(typeName) : typeName);
}

std::string CSVHelper::ReadCSV(const std::string& tableName) {
    const auto path = TablePath(tableName);
    return path ? ReadString(*path) : "";
}

bool CSVHelper::WriteCSV(const std::string& tableName, const std::string& content, const std::string& encoding) {
    const auto path = TablePath(tableName);
    return path && WriteString(*path, content, encoding);
}

// The result is the largest key, not the number of rows: keys 1, 2 and 7 give 7. An unreadable key
// counts as 0.
int CSVHelper::GetDataCount(const std::string& tableName) {
    const Texts lines = Lines(ReadCSV(tableName));
    int largest = 0;
    for (int index = GetDataIndex(); index < std::ssize(lines); ++index) {
        largest = std::max(largest, engine::ParseInt(FirstCell(lines[index])).value_or(0));
    }
    return largest;
}

std::string CSVHelper::ReadString(const std::string& path) {
    std::string text =
        Convert(engine::Files::Read(path, engine::Files::kTableLimit).value_or(""), "GB2312", "UTF-8").value_or("");
    // Takes off the one line break that `WriteString` adds. '\n' goes first because it is the last
    // character of "\r\n".
    if (text.ends_with('\n')) text.pop_back();
    if (text.ends_with('\r')) text.pop_back();
    return text;
}

bool CSVHelper::WriteString(const std::string& path, const std::string& content, const std::string& encoding) {
    const std::optional<std::string> bytes = Convert(content + '\n', "UTF-8", encoding);
    if (!bytes) Log::Error("Cannot write {} as {}", path, encoding);
    // If the encoding failed, `&&` stops before the write and the file keeps its old content.
    return bytes && engine::Files::Write(path, *bytes);
}

CSVHelper::Columns CSVHelper::ReadDataToDict(const Texts& lines, int first) {
    if (lines.empty() || std::ssize(lines) < first) {
        Log::Error("CSVHelper ReadToDict csv lines count is error:{}", lines.size());
        return {};
    }

    const Texts names = Split(lines.front(), ',');
    Columns columns;
    for (std::size_t index = first; index < lines.size(); ++index) {
        if (lines[index].empty()) continue;
        Texts cells = Split(lines[index], ',');
        // Fills up short lines with empty cells and cuts long ones, so that each column gets one
        // cell per line and a row number means the same line in all of them.
        cells.resize(names.size());
        for (auto name = names.begin(); name != names.end(); ++name) {
            // With a repeated name the leftmost column wins: under "id,hp,hp" the line "4,10,20"
            // stores 10 for hp. Storing both would give that column two cells per line and shift
            // its rows.
            const bool firstOfThatName = std::ranges::find(names, *name) == name;
            if (firstOfThatName) columns[*name].push_back(cells[name - names.begin()]);
        }
    }
    return columns;
}

void CSVHelper::ForEachRecord(std::string_view text, const std::function<void(int, const CellOf&)>& read) {
    const Texts lines = Lines(text);
    if (std::ssize(lines) < GetDataIndex()) {
        Log::Error("CSVHelper GetTableData the table is empty:{}", GetDataIndex());
        return;
    }

    const Columns columns = ReadDataToDict(lines, GetDataIndex());
    // Counts only the lines that are not empty, as `ReadDataToDict` does, so it fits the columns,
    // while `index` counts all lines.
    std::size_t row = 0;
    // Gives null for an unknown column. The pointer leads into `columns`, so it must not be kept
    // after this method returns.
    const CellOf cellOf = [&](std::string_view name) {
        const auto column = columns.find(name);
        return column == columns.end() ? nullptr : &column->second[row];
    };
    for (int index = GetDataIndex(); index < std::ssize(lines); ++index) {
        if (lines[index].empty()) continue;
        try {
            read(GetInt(FirstCell(lines[index])), cellOf);
        } catch (const std::exception&) {
            Log::Error("CSVHelper GetTableData exception in line:{}", index);
        }
        // Stands outside the `try` because a line that failed still has its cells in the columns;
        // without this step, later records would get the wrong cells.
        ++row;
    }
}

std::string CSVHelper::JoinCells(const Texts& cells) {
    return Join(cells, ',', [](const std::string& cell) { return Without(",\r\n", engine::Trim(cell)); });
}

int CSVHelper::GetInt(std::string_view cell) {
    return cell.empty() ? 0 : ToInt(cell);
}

float CSVHelper::GetFloat(std::string_view cell) {
    return cell.empty() ? 0 : ToFloat(cell);
}

bool CSVHelper::GetBool(std::string_view cell) {
    const std::string word = engine::ToLower(engine::Trim(cell));
    if (word == "true") return true;
    if (word == "false" || word.empty()) return false;
    // Always throws here, for a word such as "yes" or "1".
    return Require<bool>(std::nullopt, cell);
}

Vec3 CSVHelper::GetVecter3(std::string_view cell) {
    // Drops the first character unread. `SetArrayToVecter3` puts a '|' there, as in
    // "|1.00&2.50&3.00".
    return cell.empty() ? Vec3{} : ToVec3(cell.substr(1));
}

CSVHelper::Texts CSVHelper::GetStringArray(std::string_view cell) {
    return ReadList(cell, GetString);
}

std::vector<int> CSVHelper::GetIntArray(std::string_view cell) {
    return ReadList(cell, ToInt);
}

std::vector<float> CSVHelper::GetFloatArray(std::string_view cell) {
    return ReadList(cell, ToFloat);
}

std::vector<Vec3> CSVHelper::GetVecter3Array(std::string_view cell) {
    // If the leading '|' stayed, the first element would be empty and fail in `ToVec3`. A lone
    // "|", which is how an empty list is written, gives an empty list again.
    return ReadList(cell.empty() ? cell : cell.substr(1), ToVec3);
}

std::string CSVHelper::SetArrayToString(const Texts& values) {
    Texts filled = values;
    // Empty strings are left out, so "a", "" and "b" become "a|b" and later elements move up.
    std::erase(filled, "");
    return Join(filled, '|', [](const std::string& value) { return Without("|", value); });
}

std::string CSVHelper::SetArrayToInt(const std::vector<int>& values) {
    return Join(values, '|', [](int value) { return std::to_string(value); });
}

std::string CSVHelper::SetArrayToFloat(const std::vector<float>& values) {
    // Keeps two decimals: 1.256 is written as 1.26.
    return Join(values, '|', [](float value) { return fmt::format("{:.2f}", value); });
}

std::string CSVHelper::SetArrayToVecter3(const std::vector<Vec3>& values) {
    return '|' + Join(values, '|', [](Vec3 v) { return fmt::format("{:.2f}&{:.2f}&{:.2f}", v.x, v.y, v.z); });
}

std::string CSVHelper::Write(float value) {
    // Gives the shortest text that reads back as the same float, unlike the two decimals used in
    // lists.
    return fmt::format("{}", value);
}

}  // namespace nudra

/*
 * Composes a table in one pass: `Compose` hands the name to `ComposeByName`, which finds the row
 * type at the same index, splits the text into cells and lets `ComposeRows` fill a row from each
 * group of cells. The cells are views into the caller's text, but the finished rows own their
 * strings. Conversion errors travel up as `TableTextError`, gaining the row and column on the way.
 */
#include "tools/stream_composer.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <set>

namespace QV::Test {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

// Returns a view into `cell`; a cell of nothing but blanks gives an empty one.
std::string_view Trimmed(std::string_view cell) {
    const auto first = cell.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return cell.substr(first, cell.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
constexpr const char* kNumberName = std::is_integral_v<Number> ? "int" : "float";

// `std::from_chars` takes no leading "+", so one is removed first: " +5 " gives 5, while "+-5"
// keeps its sign and is refused. The whole cell must be used up, so "1.5" fails as an int because
// ".5" is left over.
template <class Number>
Number ParseNumber(std::string_view cell) {
    auto text = Trimmed(cell);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        throw TableTextError(fmt::format("{} : \"{}\" is out of range", kNumberName<Number>, text));
    }
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw TableTextError(fmt::format("{} : empty table column", kNumberName<Number>));
    }
    return value;
}

template <class Value>
Value ConvertStringToTypeInstance(std::string_view cell) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return std::string(cell);
    } else if constexpr (std::is_enum_v<Value>) {
        const auto& members = kMembers<Value>;
        const auto text = Trimmed(cell);
        if (const auto value = members.ValueOf(text)) return static_cast<Value>(*value);
        // Tried after the names. A failed number is swallowed here so that a cell like "12x" is
        // reported as no member of the enumeration, not as a bad int.
        if (!text.empty() && (text[0] == '-' || text[0] == '+' || (text[0] >= '0' && text[0] <= '9'))) {
            try {
                return static_cast<Value>(ParseNumber<int>(text));
            } catch (const TableTextError&) {
            }
        }
        throw TableTextError(fmt::format("\"{}\" is no member of {}", text, members.typeName));
    } else {
        return ParseNumber<Value>(cell);
    }
}

// Gives at least one cell, even for empty text, and a closing ";" adds an empty one: "a;b;" gives
// "a", "b" and "".
std::vector<std::string_view> SplitCells(std::string_view data) {
    std::vector<std::string_view> cells;
    for (std::size_t start = 0;;) {
        const auto end = data.find(';', start);
        cells.push_back(data.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return cells;
        start = end + 1;
    }
}

// The division drops an incomplete last row: 7 cells at 3 columns make 2 rows, and the single cell
// of an empty text makes none.
template <class Row>
ComposedTable<Row> ComposeRows(const std::vector<std::string_view>& cells) {
    constexpr auto columnCount = std::tuple_size_v<std::decay_t<decltype(kColumns<Row>)>>;
    const std::size_t rowCount = cells.size() / columnCount;
    ComposedTable<Row> table;
    table.rows.reserve(rowCount);
    std::set<typename ComposedTable<Row>::Key> keys;
    for (std::size_t row = 0, index = 0; row < rowCount; ++row, index += columnCount) {
        Row one;
        std::size_t column = 0;
        const char* columnName = "";
        try {
            std::apply(
                [&](const auto&... field) {
                    ((columnName = field.name,
                      one.*field.member = ConvertStringToTypeInstance<std::decay_t<decltype(one.*field.member)>>(
                          cells[index + column++])),
                     ...);
                },
                kColumns<Row>);
        } catch (const TableTextError& error) {
            throw TableTextError(fmt::format("{} (row {}, column {})", error.what(), row + 1, columnName));
        }
        if (!keys.insert(one.ID).second) throw TableTextError(fmt::format("a second row has the ID {}", one.ID));
        // The pair's key is copied before the row is moved from, which matters where the ID is a
        // string.
        table.rows.emplace_back(one.ID, std::move(one));
    }
    return table;
}

// The fold stops at the first equal name, so the text is split and parsed for that row type alone;
// without a match the result stays empty.
template <std::size_t... I>
std::optional<AnyTable> ComposeByName(std::string_view name, std::string_view data, std::index_sequence<I...>) {
    std::optional<AnyTable> result;
    const auto names = StreamComposer::Names();
    (void)((names[I] == name
                ? (result.emplace(ComposeRows<std::tuple_element_t<I, TableRowTypes>>(SplitCells(data))), true)
                : false) ||
           ...);
    return result;
}

}  // namespace

std::optional<AnyTable> StreamComposer::ComposeFile(std::string_view name, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) throw TableTextError(fmt::format("{} cannot be read", file.string()));
    // The mark is not among `kBlanks`, so it would otherwise stick to the first ID and make a
    // numeric one unreadable.
    if (data.starts_with("\xEF\xBB\xBF")) data.erase(0, 3);
    return Compose(name, std::string_view(data));
}

std::optional<AnyTable> StreamComposer::Compose(std::string_view name, std::string_view data) {
    return ComposeByName(name, data, std::make_index_sequence<std::tuple_size_v<TableRowTypes>>());
}

// The order must equal that of `TableRowTypes`: `ComposeByName` and `NameOf` both use one index
// for the two lists.
std::vector<std::string_view> StreamComposer::Names() {
    return {"FieldData",         "RoundFactorGroup", "FieldShapeData", "TargetData",    "TargetEffectData",
            "TargetShapeData",   "TargetGroup",      "TargetScore",    "ChallengeData", "BowResource",
            "CrosshairResource", "ArrowResource",    "ItemEffect"};
}

std::string_view StreamComposer::NameOf(const AnyTable& table) {
    // The list is a temporary, but the view points to a string literal and stays valid.
    return Names()[table.index()];
}

}  // namespace QV::Test

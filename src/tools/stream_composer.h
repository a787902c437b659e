#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "tools/table_headers.h"

namespace QV::Test {

/// A cell that does not fit its column, a duplicate key, or a file that cannot be read.
struct TableTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The rows of one table by their "ID", in the order of the text.
template <class Row>
struct ComposedTable {
    using Key = decltype(Row::ID);
    std::vector<std::pair<Key, Row>> rows;
};

template <class Rows>
struct AnyTableOf;
template <class... Row>
struct AnyTableOf<std::tuple<Row...>> {
    using type = std::variant<ComposedTable<Row>...>;
};
using AnyTable = AnyTableOf<TableRowTypes>::type;

/// Turns table text into rows.
///
/// Table text is cells separated by ";" and nothing else: line breaks and blanks belong to their cell. Cell r×N+c is
/// column c of row r, for a row type of N columns; cells after the last whole row are ignored. A number may have
/// white space around it and is read without regard to the locale; an enumeration cell holds a member's name (exact
/// case) or its number; a text cell is kept as it stands.
class StreamComposer {
public:
    /// Reads the whole file (a byte-order mark at its start is skipped). Throws `TableTextError` when it cannot be
    /// read, and what the other form throws.
    static std::optional<AnyTable> ComposeFile(std::string_view name, const std::filesystem::path& file);
    /// Nothing when there is no table of that name ("FieldData" for `TableHeader_FieldData`). Throws
    /// `TableTextError` for the first cell that does not fit its column and for a second row with the same "ID": no
    /// part of the table is returned then.
    static std::optional<AnyTable> Compose(std::string_view name, std::string_view data);

    /// The name of the table, as `Compose` takes it.
    static std::string_view NameOf(const AnyTable& table);
    /// Every table name, in the order of the tables.
    static std::vector<std::string_view> Names();
};

}  // namespace QV::Test

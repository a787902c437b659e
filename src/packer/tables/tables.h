#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "packer/build.h"

namespace packer {

/// Compiles content/tables and content/texts into "GamePredata.bin" and the ".cfg" files. See docs/tables.md.
void PackTables(Build& build);

/// One parsed file, and the name of the table it belongs to.
struct TableDocument {
    std::string table;
    engine::Value content;
};

/// Writes every table, also those without rows. Throws an engine::ContentError with a line for each problem.
void CompileTables(const std::vector<TableDocument>& documents, Output& out);

}  // namespace packer

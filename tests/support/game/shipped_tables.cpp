/*
 * Compiles the YAML below the content folder into the game's tables, in memory, and answers
 * questions about them for tests. The first query runs Compile, and a function-local static keeps
 * the result, so later queries share one set of tables and the files are read once in a process.
 */
#include "support/game/shipped_tables.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "data/game_tables.h"
#include "data/records/GamePredata.pb.h"
#include "data/records/record_ops.h"
#include "packer/output.h"
#include "packer/source.h"
#include "packer/tables/tables.h"

namespace support {
namespace {

namespace fs = std::filesystem;

kestrix::data::GameTables Compile() {
    std::vector<packer::TableDocument> documents;
    for (const std::string folder : {"tables", "texts"}) {
        // As the packer reads them: by name, which is the path below the folder without the extension.
        std::map<std::string, std::string> pathsByName;
        const fs::path root = fs::path(CONTENT_FOLDER) / folder;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const fs::path& path = entry.path();
            // Files whose names start with a dot are passed over, as are those with another
            // extension.
            if (path.extension() != ".yaml" || path.filename().string().starts_with('.')) continue;
            pathsByName[fs::relative(path, root).replace_extension().generic_string()] = path.string();
        }
        for (const auto& [name, path] : pathsByName) {
            // A file `a/b.yaml` below `tables` has the name `a/b` and goes to table `a`; whatever
            // lies below `texts` goes to `languageDatas`.
            const std::string table = folder == "texts" ? "languageDatas" : name.substr(0, name.find('/'));
            documents.push_back({table, packer::Source{path, name}.ReadYaml()});
        }
    }
    packer::Output out;
    packer::CompileTables(documents, out);
    const auto predata = std::make_shared<kestrix::data::GamePredata>();
    if (!kestrix::data::ParseRecord(*predata, out.Take().at("ReadWritePath/Config/GamePredata.bin")))
        throw std::runtime_error("the compiled game data does not read");
    return kestrix::data::GameTables::Index(predata);
}

const kestrix::data::GameTables& ShippedTables() {
    static const kestrix::data::GameTables tables = Compile();
    return tables;
}

}  // namespace

int CombatStageCount() {
    return ShippedTables().stageDatas.size();
}

const std::vector<int>& PracticeLevelIds() {
    static const std::vector<int> ids = [] {
        // The map sorts by place, so the ids come out in map order. Two levels with one place
        // would leave just the id met last.
        std::map<int, int> byPlace;
        for (const auto& [id, level] : ShippedTables().levels) byPlace[level->realid()] = id;
        std::vector<int> ordered;
        for (const auto& [place, id] : byPlace) ordered.push_back(id);
        return ordered;
    }();
    return ids;
}

}  // namespace support

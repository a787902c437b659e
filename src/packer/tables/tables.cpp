/*
 * Turns the parsed table documents into "GamePredata.bin" and one ".cfg" file per config table.
 * Rows are first gathered in a pool by table name, then the shorthands rewrite and add rows there,
 * and then each table takes its rows out, reads them into records and hands its output on. The
 * rules run last, over the finished records. A bad row is noted and the work goes on, so one run
 * can report many problems before it throws.
 */
#include "packer/tables/tables.h"

#include <map>

#include "data/records/json_codec.h"
#include "data/records/proto_model.h"
#include "engine/core/text.h"
#include "packer/tables/problems.h"
#include "packer/tables/row_reader.h"
#include "packer/tables/rules.h"
#include "packer/tables/shorthands.h"

namespace packer {
namespace tables {
namespace {

using engine::Value;
using google::protobuf::FieldDescriptor;

// A document of this name fills the single fields of the predata record instead of adding rows to
// a table.
constexpr char kTuning[] = "tuning";
// The table that every file under "texts" adds its rows to, whatever the file is called.
constexpr char kTexts[] = "languageDatas";

/// Compiles all tables. Each takes its own rows out of the pool, so what is left belongs to no table.
class Compiler {
public:
    explicit Compiler(Output& out) : out(out) {}

    // The order is fixed: gathering fills the pool, the shorthands edit it, and compiling empties
    // it. Compiling before the expansion would read the short forms as if they were full rows.
    void Run(const std::vector<TableDocument>& documents) {
        for (const TableDocument& document : documents) problems.Try([&] { Gather(document); });
        ExpandShorthands();
        CompileGameData();
        CompileConfigTables();
        // `files` knows only tables that came from a document. The pool entries that
        // ExpandShorthands creates by itself must therefore have been taken by now, or `at` would
        // throw here.
        for (const auto& [table, rows] : pool) problems.Add(fmt::format("{}: there is no such table", files.at(table)));
        // Rules would only repeat, less clearly, that a row could not be read.
        problems.ThrowIfAny();

        // The rules need all tables at once, because a row may refer to rows of another table, and
        // they use `places` to name the line of a record.
        CheckRules(set, problems);
        problems.ThrowIfAny();
    }

private:
    // Files of one table add up: two files with 3 and 2 rows give 5 rows, in the order of the
    // documents. `files` keeps the place of the first one, since `emplace` does not overwrite.
    void Gather(const TableDocument& document) {
        if (SameName(document.table, kTuning)) return ReadTuning(document.content);
        const std::string table = engine::ToLower(document.table);
        files.emplace(table, document.content.Where());
        std::vector<Value>& rows = pool[table];
        // A document is either a plain list of rows or a map with the list under "rows". "shared"
        // is accepted but not read: it can hold anchors, and the aliases to them are already
        // resolved in the rows.
        if (!document.content.IsList()) document.content.AllowOnly({"shared", "rows"});
        const Value& list = document.content.IsList() ? document.content : document.content["rows"];
        rows.insert(rows.end(), list.AsList().begin(), list.AsList().end());
    }

    // In the predata record a repeated field is a table and any other field is a tuning value, so
    // a cell that names a repeated field is turned away here.
    void ReadTuning(const Value& tuning) {
        for (const Value& cell : tuning.AsMap()) {
            // The lookup wants a name in lower case, so the case used in the document does not
            // matter. A cell that matches no field gives null and is left to ReadRecord.
            const auto* field = set.predata->GetDescriptor()->FindFieldByLowercaseName(engine::ToLower(cell.Key()));
            if (field && field->is_repeated()) cell.Fail("a table has a file of its own");
        }
        ReadRecord(tuning, *set.predata);
        set.places[set.predata.get()] = tuning.Where();
    }

    // Extracting removes the table from the pool, so a second call for the same name gets nothing.
    // A table that no document mentions gives an empty list, which is how tables without rows
    // still get written.
    std::vector<Value> TakeRows(std::string_view table) {
        auto rows = pool.extract(engine::ToLower(table));
        return rows ? std::move(rows.mapped()) : std::vector<Value>();
    }

    // The references into `pool` stay valid while further tables are added, because a std::map
    // does not move its entries. Monsters must come before `lives` is expanded, since
    // ExpandMonster appends rows to it that still hold the short form of the levels.
    void ExpandShorthands() {
        std::vector<Value>& steps = pool["weaponpropertiesdatas"];
        Expand(pool["weapons"], [&](const Value& weapon) { return ExpandUpgrades(weapon, steps); });
        std::vector<Value>& targets = pool["targetdata"];
        std::vector<Value>& lives = pool["monsterleveldatas"];
        Expand(pool["monsterdatas"], [&](const Value& monster) { return ExpandMonster(monster, targets, lives); });
        Expand(lives, ExpandLevels);
    }

    template <class Expansion>
    void Expand(std::vector<Value>& rows, Expansion expansion) {
        // The old rows are moved out first, so `rows` can be refilled while they are walked
        // through. A row whose expansion fails is left out: of 3 rows with a bad second one, 2
        // remain, and the noted problem stops the run later.
        for (const Value& row : std::exchange(rows, {})) problems.Try([&] { rows.push_back(expansion(row)); });
    }

    /// Calls `read` for each row whose key, the field `keyName`, is given and new.
    template <class Read>
    void ForEachRow(std::string_view table, std::string_view keyName, Read read) {
        // Maps each id seen so far to the place of its row, for the message about a duplicate.
        std::map<std::string, std::string> keyPlaces;
        for (const Value& row : TakeRows(table)) {
            problems.Try([&] {
                const Value* key = FindField(row, keyName);
                if (!key) row.Fail(fmt::format("the row has no '{}'", keyName));
                // Ids are compared as text, and a number goes through its integer value first, so
                // 7 and "7" count as the same id.
                const std::string id = key->IsNumber() ? std::to_string(key->AsInt()) : key->AsText();
                // The id is taken before the row is read, so a row that then fails to read still
                // blocks a later one with the same id. For a duplicate, `first` points to the
                // earlier entry and `read` is not called.
                const auto [first, isNew] = keyPlaces.emplace(id, row.Where());
                if (!isNew) row.Fail(fmt::format("the id {} is already used at {}", id, first->second));
                read(row, *key);
            });
        }
    }

    // Walks the fields of the predata message, so a repeated field added to its schema becomes a
    // table without a change here.
    void CompileGameData() {
        const auto* root = set.predata->GetDescriptor();
        for (int i = 0; i < root->field_count(); ++i) {
            if (root->field(i)->is_repeated()) CompileGameTable(root->field(i));
        }
        // Indexed only now, when all rows are in place. The index is given the same shared record,
        // not a second one.
        set.game = kestrix::data::GameTables::Index(set.predata);
        out.Table("GamePredata.bin", set.predata->SerializeAsString());
    }

    /// A row's first field is its key.
    void CompileGameTable(const FieldDescriptor* table) {
        // Every repeated field must hold entries whose first field is an int32 key and whose
        // second field is the row message.
        const FieldDescriptor* keyField = table->message_type()->field(0);
        const FieldDescriptor* rowField = table->message_type()->field(1);
        ForEachRow(table->name(), rowField->message_type()->field(0)->name(),
                   [&](const Value& source, const Value& key) {
                       // The entry is added before its row is read, so a failed read leaves it
                       // partly filled. Run throws before any rule sees it.
                       auto* entry = set.predata->GetReflection()->AddMessage(set.predata.get(), table);
                       entry->GetReflection()->SetInt32(entry, keyField, key.AsInt());
                       auto* row = entry->GetReflection()->MutableMessage(entry, rowField);
                       ReadRecord(source, *row);
                       // The address can serve as a key because protobuf keeps the messages of a
                       // repeated field where they are while the field grows.
                       set.places[row] = source.Where();
                   });
    }

    // The first entry of `kFields<Row>` names the key column. Each row has its own allocation, so
    // its address in `places` stays right however the list grows or is copied.
    template <class Row>
    std::vector<std::shared_ptr<Row>> ReadRows(std::string_view table) {
        std::vector<std::shared_ptr<Row>> rows;
        ForEachRow(table, std::get<0>(kFields<Row>).name, [&](const Value& source, const Value&) {
            const auto row = std::make_shared<Row>();
            ReadRow(source, *row);
            set.places[row.get()] = source.Where();
            rows.push_back(row);
        });
        return rows;
    }

    // `Family` is a wrapper whose list `F` holds the rows. The returned list shares the rows that
    // were written, so the addresses in `places` fit them too.
    template <class Family>
    auto CompileFamily(const std::string& table) {
        Family family;
        family.F = ReadRows<typename Family::Row>(table);
        out.Table(table + ".cfg", ProtoModel().Write(typeid(Family), family));
        return family.F;
    }

    // Writes one JSON object per row and a line feed after each, also after the last. No rows give
    // an empty text.
    template <class Row>
    auto CompileJsonLines(const std::string& table) {
        const auto rows = ReadRows<Row>(table);
        std::string lines;
        for (const auto& row : rows) lines += ToJson(*row) + "\n";
        out.Table(table + ".cfg", std::move(lines));
        return rows;
    }

    // ForEachRow has already refused repeated ids, so no row replaces another here.
    template <class Row, class Key>
    static void Index(RowTable<Row, Key>& table, const std::vector<std::shared_ptr<Row>>& rows) {
        for (const auto& row : rows) table.Set(row->ID, row);
    }

    // Each name serves twice: in lower case to find the rows, and exactly as written for the
    // output, as in "FieldData.cfg". Changing only its case therefore renames the file.
    void CompileConfigTables() {
        Index(set.fields, CompileFamily<ProFieldDataFamliy>("FieldData"));
        Index(set.fieldShapes, CompileFamily<ProFieldShapeFamliy>("FieldShapeData"));
        Index(set.challenges, CompileFamily<ProChallengeDataFamilly>("ChallengeData"));
        Index(set.targets, CompileFamily<ProTargetDataFamily>("TargetData"));
        Index(set.targetGroups, CompileFamily<ProTarGroupFamily>("TargetGroup"));
        Index(set.bows, CompileFamily<ProBowFamilly>("Bow"));
        Index(set.crosshairs, CompileFamily<ProCrossFireFamilly>("Crosshair"));
        Index(set.arrows, CompileFamily<ProArrowCfgFamilly>("Arrow"));
        Index(set.itemEffects, CompileFamily<ProItemEffFamilly>("ItemEffect"));
        Index(set.strings, CompileJsonLines<StringConfigData>("String"));
        Index(set.roundFactors, CompileFamily<ProRoundFactorGFamliy>("RoundFactorGroup"));
        // The tables from here on are not kept in `set`. They must still be compiled, because that
        // takes their rows out of the pool; otherwise Run would report them as unknown tables.
        CompileFamily<ProTargetShapeFamily>("TargetShapeData");
        CompileFamily<ProTargetEffectFamily>("TargetEffectData");
        CompileFamily<ProTargetScoreFamily>("TargetScore");
        CompileFamily<ProSoundFamily>("Sound");
        CompileJsonLines<AimConfigData>("AimParam");
        CompileJsonLines<Target_Missing_Config>("TargetMissing");
        CompileJsonLines<Missing_Anim_Config>("TargetAnimMissing");
    }

    // Belongs to the caller and must outlive the compiler.
    Output& out;
    Problems problems;
    TableSet set;
    // Both by the table's name in lower case.
    std::map<std::string, std::vector<Value>> pool;
    std::map<std::string, std::string> files;
};

}  // namespace
}  // namespace tables

void CompileTables(const std::vector<TableDocument>& documents, Output& out) {
    tables::Compiler(out).Run(documents);
}

void PackTables(Build& build) {
    const std::vector<Source> tableFiles = build.Find("tables", ".yaml");
    const std::vector<Source> textFiles = build.Find("texts", ".yaml");
    std::vector<Source> inputs = tableFiles;
    inputs.insert(inputs.end(), textFiles.begin(), textFiles.end());
    // Without any input no step is added, so a content folder with neither tables nor texts does
    // not produce a set of empty tables.
    if (inputs.empty()) return;

    // The step keeps its own copies of both lists, because `inputs` mixes the two kinds of file
    // and is moved away.
    build.Add("tables", std::move(inputs), [tableFiles, textFiles](Output& out) {
        std::vector<TableDocument> documents;
        // The table is the part of the name before the first slash, so "weapons/swords.yaml"
        // belongs to "weapons". A name without a slash is used whole.
        for (const Source& file : tableFiles)
            documents.push_back({file.name.substr(0, file.name.find('/')), file.ReadYaml()});
        for (const Source& file : textFiles) documents.push_back({tables::kTexts, file.ReadYaml()});
        CompileTables(documents, out);
    });
}

}  // namespace packer

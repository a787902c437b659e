/*
 * Turns table text into JSON, protobuf and record files, reads such files back, and times several
 * ways of loading the field table. `StreamComposer` makes rows from the text; a table's name then
 * picks its row, record and container types through `VisitConversion`, and `CopyByName` copies
 * values between row and record by matching field names. Output is built whole in memory before
 * `WriteWholeFile` gets it, so a failed conversion never touches the file. The converters write
 * below the streaming folder, while the timed loads read the writable one, except for the first
 * load of `loadConfig_protobuf_request`.
 */
#include "tools/config_reader.h"

#include <fmt/core.h>

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "data/proto_serializer.h"
#include "data/records/FieldData.pb.h"
#include "engine/core/log.h"
#include "framework/sound/sound_enum.h"
#include "tools/tool_files.h"

namespace QV::Test {
namespace {

// Must stay relative: it is joined to the streaming or writable folder, and `operator/` drops its
// left side when the right side is absolute.
const std::filesystem::path kConfigFolder = "ReadWritePath/Config";

// Ties the row type of a table's text to the record and container types of its file.
// `VisitConversion` finds an entry of `Conversions` by position, so that list must keep the order
// of `StreamComposer::Names()`: the name at index 3 selects the `TableHeader_TargetData` entry.
template <class Row, class Record, class Family>
struct Conversion {
    using In = Row;
    using Out = Record;
    using Container = Family;
};

using Conversions = std::tuple<Conversion<TableHeader_FieldData, ProFieldDataCfg, ProFieldDataFamliy>,
                               Conversion<TableHeader_RoundFactorGroup, ProRoundFactorGCfg, ProRoundFactorGFamliy>,
                               Conversion<TableHeader_FieldShapeData, ProFieldShapeDataCfg, ProFieldShapeFamliy>,
                               Conversion<TableHeader_TargetData, ProTargetDataCfg, ProTargetDataFamily>,
                               Conversion<TableHeader_TargetEffectData, ProTargetEffectCfg, ProTargetEffectFamily>,
                               Conversion<TableHeader_TargetShapeData, ProTargetShapeCfg, ProTargetShapeFamily>,
                               Conversion<TableHeader_TargetGroup, ProTargetGroupCfg, ProTarGroupFamily>,
                               Conversion<TableHeader_TargetScore, ProTargetScore, ProTargetScoreFamily>,
                               Conversion<TableHeader_ChallengeData, ProChallengeData, ProChallengeDataFamilly>,
                               Conversion<TableHeader_BowResource, ProBowCfg, ProBowFamilly>,
                               Conversion<TableHeader_CrosshairResource, ProCrosshairCfg, ProCrossFireFamilly>,
                               Conversion<TableHeader_ArrowResource, ProArrowCfg, ProArrowCfgFamilly>,
                               Conversion<TableHeader_ItemEffect, ProItemEffect, ProItemEffFamilly>>;

// Lets a `ProText` field count as a `std::string` when types are compared, so text passes between
// rows and records. Other types stay as they are.
template <class Value>
using Plain = std::conditional_t<std::is_same_v<Value, ProText>, std::string, Value>;

// Runs for each pairing of a source with a target field and acts only on a pair with equal names.
// Names are compared at run time, so the body must compile for pairs of unlike types too; hence
// the assignment sits in `if constexpr`.
template <class From, class To, class Source, class Target>
void CopyField(const From& from, To& to, const Source& source, const Target& target, bool strict) {
    if (std::string_view(source.name) != target.name) return;
    using S = Plain<std::decay_t<decltype(from.*source.member)>>;
    using T = Plain<std::decay_t<decltype(to.*target.member)>>;
    // Only identical types are assigned, with no conversion: an enum column against an `int` field
    // counts as a mismatch.
    if constexpr (std::is_same_v<S, T>) {
        to.*target.member = from.*source.member;
    } else if (strict) {
        // Reached only when the names match, so a column without a field of its name passes
        // silently even when `strict` is set.
        throw TableTextError(fmt::format("the column {} does not fit the field of that name", source.name));
    }
}

/// Sets each member of `to` from the member of the same name of `from`; `strict` makes a member of another type an
/// error, else it is passed over.
template <class From, class To, class FromFields, class ToFields>
void CopyByName(const From& from, To& to, const FromFields& fromFields, const ToFields& toFields, bool strict) {
    // Tries every source against every target: 11 columns and 9 fields make 99 name checks for one
    // row. A target without a source of its name keeps the value it had.
    std::apply(
        [&](const auto&... source) {
            // Two packs of different lengths cannot be expanded together in one fold, so this
            // takes a single source field and folds over the targets alone.
            const auto one = [&](const auto& field) {
                std::apply([&](const auto&... target) { (CopyField(from, to, field, target, strict), ...); }, toFields);
            };
            (one(source), ...);
        },
        fromFields);
}

// Serves text rows and file records alike, since it needs only a tuple of fields with a name and a
// member pointer. Keys come out in the order of that tuple, as `ordered_json` keeps insertion
// order.
template <class Record, class Fields>
nlohmann::ordered_json JsonOf(const Record& record, const Fields& fields) {
    // A default-made value is null, so without this a record with no fields would be dumped as
    // `null` instead of `{}`.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto& value = record.*field.member;
                    if constexpr (std::is_enum_v<std::decay_t<decltype(value)>>) {
                        // Written as its number; `RowFromJson` reads an `int` and casts it back.
                        json[field.name] = static_cast<int>(value);
                    } else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, ProText>) {
                        // The cast hands the library a plain string, so `ProText` needs no JSON
                        // conversion of its own.
                        json[field.name] = static_cast<const std::string&>(value);
                    } else {
                        json[field.name] = value;
                    }
                }(),
                ...);
        },
        fields);
    return json;
}

// The inverse of `JsonOf` for text rows. A value of the wrong JSON type makes `get` throw a
// `nlohmann::json::exception`, which `loadConfig_json` turns into a `TableTextError`.
template <class Row>
Row RowFromJson(const nlohmann::json& json) {
    Row row;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    auto& value = row.*field.member;
                    // Leaves the lambda of this one column, not the function: the other columns
                    // are still read, and this member stays as `row` was made.
                    if (!json.contains(field.name)) return;
                    if constexpr (std::is_enum_v<std::decay_t<decltype(value)>>) {
                        // Takes any `int`, whether or not the enum has a member for it.
                        value = static_cast<std::decay_t<decltype(value)>>(json.at(field.name).template get<int>());
                    } else {
                        value = json.at(field.name).template get<std::decay_t<decltype(value)>>();
                    }
                }(),
                ...);
        },
        kColumns<Row>);
    return row;
}

// Runs `step` once on the calling thread and returns whole milliseconds with the fraction cut off:
// 12.9 ms gives 12. If `step` throws, the exception passes through and no time is logged.
template <class Step>
long Timed(std::string_view label, Step step) {
    // The steady clock never goes backwards, so a change of the system time cannot distort the
    // result.
    const auto start = std::chrono::steady_clock::now();
    step();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    engine::Log::Info("{}{} ms", label, ms);
    return static_cast<long>(ms);
}

// Turns a run-time table name into compile-time types by trying index 0, 1, 2 and so on. `visit`
// gets an empty `Conversion` object, of which only the type matters. It is passed by value at each
// step, so a visitor must hand its results out through references, as the callers do with `[&]`.
// Returns false, without calling `visit`, when no name matches.
template <std::size_t I = 0, class Visit>
bool VisitConversion(std::string_view name, Visit visit) {
    // Ends the recursion. It has to be `if constexpr`, because `tuple_element_t` one past the last
    // entry would not compile.
    if constexpr (I == std::tuple_size_v<Conversions>) {
        return false;
    } else {
        if (StreamComposer::Names()[I] == name) {
            visit(std::tuple_element_t<I, Conversions>{});
            return true;
        }
        return VisitConversion<I + 1>(name, visit);
    }
}

template <class Value>
std::string CellOf(const Value& value) {
    if constexpr (std::is_same_v<Value, std::string>) {
        // The semicolon closes a cell, so `a;b` written as one value would read back as the two
        // cells `a` and `b`.
        if (value.find(';') != std::string::npos) {
            throw TableTextError(fmt::format("\"{}\" holds a \";\", which table text cannot", value));
        }
        return value;
    } else if constexpr (std::is_enum_v<Value>) {
        const auto& members = kMembers<Value>;
        const int number = static_cast<int>(value);
        // The list of names starts at `first`: with `first` 1, the number 3 takes `names[2]`. The
        // check must come before that subscript; a number without a name is written as digits
        // instead.
        if (members.Contains(number)) return std::string(members.names[number - members.first]);
        return fmt::format("{}", number);
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace

ConfigReader::ConfigReader(std::filesystem::path streaming, std::filesystem::path writable)
    : streaming(std::move(streaming)), writable(std::move(writable)) {}

// Source and result share a file name but not a folder: the text lies directly in the streaming
// folder, the result below `kConfigFolder`.
void ConfigReader::generateConfig() const {
    const auto table = StreamComposer::ComposeFile("FieldData", streaming / "FieldData.cfg");
    if (!table) {
        engine::Log::Info("Can't Not Read it.");
        return;
    }
    engine::Log::Info("Type : ComposedTable<TableHeader_FieldData>");
    // Relies on the name "FieldData" giving a table of field rows; `std::get` throws
    // `std::bad_variant_access` for any other alternative.
    toProtobuf_AOT(std::get<FieldRows>(*table));
}

// Writes one compact object a line, the form that `loadConfig_json` splits again. `dump()` without
// an indent adds no line breaks and escapes those inside strings, so a row cannot spread over two
// lines.
void ConfigReader::toJson(const FieldRows& config) const {
    std::string text;
    for (const auto& [id, row] : config.rows) text += JsonOf(row, kColumns<TableHeader_FieldData>).dump() + "\n";
    WriteWholeFile(streaming / kConfigFolder / "FieldData.cfg", text);
}

// Shares its target path with `toJson`, so the later of the two calls decides the format of the
// file.
void ConfigReader::toProtobuf_AOT(const FieldRows& config) const {
    ProFieldDataFamliy family;
    family.newContainer(static_cast<int>(config.rows.size()));
    for (const auto& [id, row] : config.rows) {
        auto record = std::make_shared<ProFieldDataCfg>();
        // Not strict, unlike `WriteTableFile`: a column whose type differs from its field is
        // skipped without an error, and the field keeps its initial value.
        CopyByName(row, *record, kColumns<TableHeader_FieldData>, kFields<ProFieldDataCfg>, false);
        family.addElement(record);
    }
    WriteWholeFile(streaming / kConfigFolder / "FieldData.cfg", Data::ProtoSerializer::serializeProtoObject(family));
}

// Fills the `FieldDataArray` message that `loadConfig_protobuf` and `loadConfig_protobuf_request`
// parse. The columns are set one by one, not matched by name, so a new column reaches this file
// only with a setter line of its own.
void ConfigReader::toProtobuf(const FieldRows& config) const {
    FieldDataArray array;
    for (const auto& [id, row] : config.rows) {
        auto& one = *array.add_f();
        one.set_id(row.ID);
        one.set_roundfactorgroupid(row.RoundFactorGroupID);
        one.set_factorapplytype(static_cast<int>(row.FactorApplyType));
        one.set_windpowerstagedesc(row.WindPowerStageDesc);
        one.set_targetmovingstagedesc(row.TargetMovingStageDesc);
        one.set_fieldshapeid(row.FieldShapeID);
        one.set_visibleconsumableitemids(row.VisibleConsumableItemIDs);
        one.set_visibleconsumableitemidssub(row.VisibleConsumableItemIDsSUB);
        one.set_defaultplayerpos(row.DefaultPlayerPos);
        one.set_playerpos1(row.PlayerPos1);
        one.set_playerpos2(row.PlayerPos2);
    }
    WriteWholeFile(streaming / kConfigFolder / "FieldDataP.cfg", array.SerializeAsString());
}

// An unknown table returns early and a column that does not fit throws in `WriteTableFile`, both
// ahead of the write, so the earlier output stays in place.
void ConfigReader::toProAOT(std::string_view name) const {
    const auto source = Within(writable, std::filesystem::path("or_cfg") / (std::string(name) + ".cfg"));
    const auto table = StreamComposer::ComposeFile(name, source);
    if (!table) return;
    const auto bytes = WriteTableFile(*table);
    WriteWholeFile(Within(streaming, kConfigFolder / (std::string(name) + ".cfg")), bytes);
}

// Decodes the file with the container type that belongs to the name. The JSON shows the fields of
// the record, not the columns of the text, so a column without a field does not appear in it.
std::string ConfigReader::testProAOT(std::string_view name) const {
    const auto bytes = ReadWholeFile(Within(streaming, kConfigFolder / (std::string(name) + ".cfg")));
    std::string json;
    const bool known = VisitConversion(name, [&](auto conversion) {
        using C = decltype(conversion);
        const auto family = Data::ProtoSerializer::deserializeProtoObj<typename C::Container>(bytes);
        // Rules out both a missing container and an empty one, since `front()` below needs at
        // least one row.
        if (!family || family->F.empty()) throw TableTextError(fmt::format("{} has no rows", name));
        json = JsonOf(*family->F.front(), kFields<typename C::Out>).dump();
    });
    if (!known) throw TableTextError(fmt::format("there is no table {}", name));
    engine::Log::Info("{}", json);
    return json;
}

// The rows get the IDs 0 to 9 at volume 1, so ID 3 is `archery3`. `TmpSound::toLocal` writes to
// the same path, so this fails once that has run on the same folder.
void ConfigReader::toSound() const {
    ProSoundFamily family;
    family.newContainer(10);
    for (int i = 0; i < 10; ++i) {
        auto row = std::make_shared<ProSoundCfg>();
        row->ID = i;
        row->name = fmt::format("archery{}", i);
        row->vol = 1.0f;
        family.addElement(row);
    }
    // The final `true` makes an existing file an error; the other writers here leave it out and
    // replace the file.
    WriteWholeFile(streaming / kConfigFolder / "Sound.cfg", Data::ProtoSerializer::serializeProtoObject(family), true);
}

long ConfigReader::loadConfig_ref_tessaland() const {
    // Lives outside the timed step, so the log line below can still look at it and freeing it does
    // not count in the time.
    std::optional<AnyTable> table;
    const auto ms = Timed("Load reference by tessaland : ", [&] {
        table = StreamComposer::ComposeFile("FieldData", writable / kConfigFolder / "Config.cfg");
    });
    engine::Log::Info("type = {}", table ? "ComposedTable<TableHeader_FieldData>" : "none");
    return ms;
}

long ConfigReader::loadConfig_json() const {
    return Timed("Load with json : ", [&] {
        // Belongs to the step, so the time covers freeing the rows as well as reading, parsing and
        // storing them. Only the duration leaves the function.
        std::unordered_map<int, TableHeader_FieldData> rows;
        std::istringstream lines(ReadWholeFile(writable / kConfigFolder / "FieldData.cfg"));
        for (std::string line; std::getline(lines, line);) {
            // `parse` throws on empty text, so blank lines have to be passed over here.
            if (line.empty()) continue;
            try {
                auto row = RowFromJson<TableHeader_FieldData>(nlohmann::json::parse(line));
                // A repeated ID replaces the earlier row: the last one wins.
                rows[row.ID] = std::move(row);
            } catch (const nlohmann::json::exception& error) {
                // Gives the caller a `TableTextError` instead of the library's own type, with the
                // library's message kept.
                throw TableTextError(fmt::format("FieldData.cfg: {}", error.what()));
            }
        }
    });
}

// Reads the format that `toProtobuf` makes, but from the writable folder, while `toProtobuf`
// writes to the streaming one. The file has to be in the writable folder before the call.
long ConfigReader::loadConfig_protobuf() const {
    return Timed("Load with protobuf : ", [&] {
        FieldDataArray array;
        // `ParseFromString` reports malformed bytes by returning false, so the exception has to be
        // raised here.
        if (!array.ParseFromString(ReadWholeFile(writable / kConfigFolder / "FieldDataP.cfg"))) {
            throw TableTextError("FieldDataP.cfg is no field table");
        }
        std::unordered_map<int, FieldData> rows;
        for (const auto& one : array.f()) rows[one.id()] = one;
    });
}

// `reader` is taken by value because a coroutine keeps such parameters in its own frame; a
// reference could dangle once the routine is suspended. The first load reads the streaming folder
// on another thread, the second reads the writable folder directly.
engine::Routine ConfigReader::loadConfig_protobuf_request(ConfigReader reader) {
    const auto start = std::chrono::steady_clock::now();
    // `launch::async` is needed: a deferred task would never report `ready`, and the wait below
    // would not end. The future's destructor waits for the read, so destroying the routine in the
    // meantime blocks until the read is over.
    std::future<std::string> request =
        std::async(std::launch::async, ReadWholeFile, reader.streaming / kConfigFolder / "FieldDataP.cfg");
    // A wait of zero only asks for the state, so each check returns at once. The measured time
    // includes the gap between the end of the read and the next check.
    co_await engine::Until(
        [&request] { return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    FieldDataArray array;
    // `get` may be called once only, and it rethrows here whatever `ReadWholeFile` threw on its
    // thread.
    if (!array.ParseFromString(request.get())) throw TableTextError("FieldDataP.cfg is no field table");
    std::unordered_map<int, FieldData> rows;
    for (const auto& one : array.f()) rows[one.id()] = one;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    engine::Log::Info("Load with protobuf : {} ms", ms);
    // The time is already logged, so this pause is not part of it. The parsed array and the map
    // stay in memory until the routine ends.
    co_await engine::Seconds(5);
    reader.loadConfig_protobuf();
}

// Keeps its own copy of the reader across the wait, as `loadConfig_protobuf_request` does.
engine::Routine ConfigReader::startTest(ConfigReader reader) {
    co_await engine::Seconds(1);
    reader.loadConfig_protobuf_aot();
}

long ConfigReader::loadConfig_protobuf_aot() const {
    return Timed("Load with protobuf with AOT : ", [&] {
        const auto family = Data::ProtoSerializer::deserializeProtoObj<ProFieldDataFamliy>(
            ReadWholeFile(writable / kConfigFolder / "FieldDataPP.cfg"));
        std::unordered_map<int, std::shared_ptr<ProFieldDataCfg>> rows;
        // A null container leaves the map empty and is no error; the time is logged all the same.
        if (family) {
            // Stores shared pointers to the records, whereas `loadConfig_protobuf` copies each
            // message into its map.
            for (const auto& row : family->F) rows[row->ID] = row;
        }
    });
}

// `b` starts with 0 and an empty string, so the result `{"ID":1,"namee":"al"}` can only come from
// the copy. Strict mode does not throw, as both members have the same types on each side.
std::string ConfigReader::TestCopy() {
    struct A {
        int ID = 1;
        std::string namee = "al";
    };
    struct B {
        int ID = 0;
        std::string namee;
    };
    const A a;
    B b;
    // These local structs have no `kColumns` or `kFields`, so their field tuples are built by
    // hand. `CopyByName` and `JsonOf` use only the name and the member pointer, not the leading
    // number.
    const auto aFields = std::tuple{Field{0, "ID", &A::ID}, Field{0, "namee", &A::namee}};
    const auto bFields = std::tuple{Field{0, "ID", &B::ID}, Field{0, "namee", &B::namee}};
    CopyByName(a, b, aFields, bFields, true);
    const auto json = JsonOf(b, bFields).dump();
    engine::Log::Info("{}", json);
    return json;
}

// Stores each name as both the key and the clip of a pair. `toLocal` looks up the key among the
// game's sounds and writes the clip into the row. The lookup is exact, case included: `SE_ClapBig`
// would not match `SE_CLAPBIG`.
TmpSound::TmpSound() {
    for (const char* name : {"AMB_ROULETTE",
                             "BGM_LASTSET",
                             "BGM_LOBBY",
                             "INGAME_AMB_HARDWIND",
                             "INGAME_AMB_WEEKWIND",
                             "SE_ARROW_NORMAL",
                             "SE_ARROW_PREMIUM",
                             "SE_ARROW_SLOW_01",
                             "SE_ARROW_SLOW_02",
                             "SE_BINGOBOARD",
                             "SE_BINGOLINE",
                             "SE_BingoNoscore",
                             "SE_BRONZEMEDALCLEAR",
                             "SE_BRONZEMEDALCROWD",
                             "SE_BUYTIMEARROW",
                             "SE_CHALLENGEFAIL",
                             "SE_ClapBig",
                             "SE_ClapMiddle",
                             "SE_ClapNormal",
                             "SE_ClapSmall",
                             "SE_CLASSIC_RESULT",
                             "SE_CLASSIC_RESULT_WIN",
                             "SE_COINGET",
                             "SE_COUNTINUE",
                             "SE_DISAPPOINTED",
                             "SE_FASCINATING",
                             "SE_FINALLOSE",
                             "SE_FINALWIN",
                             "SE_FINISH",
                             "SE_GAUGE",
                             "SE_GOLDMEDALCLEAR",
                             "SE_GOLDMEDALCROWD",
                             "SE_HEARTBINGO",
                             "SE_HEART_01",
                             "SE_HEART_02",
                             "SE_MEDAL_LOST",
                             "SE_MEDAL_TAKE",
                             "SE_MISSGROUND",
                             "SE_MISSIONCLEAR",
                             "SE_MISSIONFAIL",
                             "SE_MISSION_BRONZE",
                             "SE_MISSION_GOLD",
                             "SE_MISSION_SILVER",
                             "SE_MISS_ROCKS",
                             "SE_MISS_WOOD",
                             "SE_NONEMEDAL",
                             "SE_READY",
                             "SE_READYBREATH",
                             "SE_RESET",
                             "SE_RESULT_LOSE",
                             "SE_RESULT_POPUP",
                             "SE_RESULT_TROPHY",
                             "SE_RESULT_WIN",
                             "SE_SETRESULT_TROPHY_APPEAR",
                             "SE_SETRESULT_TROPHY_GET",
                             "SE_SET_CROWD_DRAW",
                             "SE_SET_CROWD_LOSE",
                             "SE_SET_CROWD_WIN",
                             "SE_SHOOT",
                             "SE_SILVERMEDALCLEAR",
                             "SE_SILVERMEDALCROWD",
                             "SE_START",
                             "SE_TITLE",
                             "UI_BACKWARD",
                             "UI_BUTTON",
                             "UI_BUTTON_EMOJ",
                             "UI_BUY",
                             "UI_CHALLENGERESULT",
                             "UI_EQUIPMENT",
                             "UI_EQUIP_ARROW",
                             "UI_EQUIP_BOW",
                             "UI_EQUIP_CROSSHAIR",
                             "UI_FRIENDNOTI",
                             "UI_LEVELUP",
                             "UI_MAP_SELECT",
                             "UI_MULTI_CUTIN",
                             "UI_MULTI_SEARCHING",
                             "UI_MULTI_SEARCHING_DONE",
                             "UI_NOTIFICATION",
                             "UI_POPUP",
                             "UI_RECEIVE",
                             "UI_RIVALTURN",
                             "UI_ROULETTE_CASH_PIN",
                             "UI_ROULETTE_END",
                             "UI_ROULETTE_PIN",
                             "UI_ROULETTE_START",
                             "UI_RUSH_POINT",
                             "UI_SETEND",
                             "UI_STAGE_INFO",
                             "UI_START_1ON1",
                             "UI_TIMERACE_ENTRYFEE",
                             "UI_TURN_IN",
                             "UI_TURN_OUT",
                             "UI_UNLOCKGAME",
                             "VO_1",
                             "VO_10",
                             "VO_10POINT",
                             "VO_10POINT_EX",
                             "VO_10_EX",
                             "VO_11",
                             "VO_11POINT",
                             "VO_12",
                             "VO_12POINT",
                             "VO_13",
                             "VO_13POINT",
                             "VO_14",
                             "VO_14POINT",
                             "VO_15",
                             "VO_15POINT",
                             "VO_16",
                             "VO_16POINT",
                             "VO_1POINT",
                             "VO_2",
                             "VO_2POINT",
                             "VO_3",
                             "VO_3POINT",
                             "VO_4",
                             "VO_4POINT",
                             "VO_5",
                             "VO_5POINT",
                             "VO_6",
                             "VO_6POINT",
                             "VO_7",
                             "VO_7POINT",
                             "VO_8",
                             "VO_8POINT",
                             "VO_8POINT_EX",
                             "VO_8_EX",
                             "VO_9",
                             "VO_9POINT",
                             "VO_9POINT_EX",
                             "VO_9_EX",
                             "VO_COUNT0",
                             "VO_DRAW",
                             "VO_FINISH",
                             "VO_GO",
                             "VO_READY",
                             "VO_SET1",
                             "VO_SET2",
                             "VO_SET3",
                             "VO_X10POINT_00",
                             "VO_X10POINT_01",
                             "VO_X10POINT_02",
                             "VO_X10POINT_03",
                             "VO_X10POINT_04",
                             "VO_YOULOSE",
                             "VO_YOUWIN"}) {
        ms.emplace_back(name, name);
    }
}

// Maps sound names to IDs first, then looks up each entry of `ms`. The rows follow the order of
// `ms`, not that of the IDs.
std::vector<std::string> TmpSound::toLocal(const std::filesystem::path& streaming) const {
    std::unordered_map<std::string, int> ids;
    for (int id = 0; id <= 255; ++id) {
        const auto name = Sound::ToString(static_cast<Sound::SoundEnum>(id));
        // A text equal to the number counts as no name: if 200 gives "200", it is passed over.
        // `emplace` keeps the first entry, so of two IDs with one name the lower stays.
        if (name != fmt::format("{}", id)) ids.emplace(name, id);
    }
    std::vector<std::shared_ptr<ProSoundCfg>> rows;
    std::vector<std::string> skipped;
    for (const auto& [name, clip] : ms) {
        const auto found = ids.find(name);
        if (found == ids.end()) {
            engine::Log::Warning("{} is no sound of the game; it is left out of the sound table", name);
            skipped.push_back(name);
            continue;
        }
        auto row = std::make_shared<ProSoundCfg>();
        row->ID = found->second;
        row->name = clip;
        row->vol = 1.0f;
        rows.push_back(std::move(row));
    }
    // Filled only after the loop, because `newContainer` takes the final count: of 5 names with 2
    // skipped, 3 rows remain.
    ProSoundFamily family;
    family.newContainer(static_cast<int>(rows.size()));
    for (auto& row : rows) family.addElement(row);
    WriteWholeFile(streaming / kConfigFolder / "Sound.cfg", Data::ProtoSerializer::serializeProtoObject(family));
    return skipped;
}

// Closes every cell with a semicolon, the last of a row too: the values 7 and ab become `7;ab;`.
std::string WriteTableText(const AnyTable& table) {
    return std::visit(
        [](const auto& composed) {
            using Row = std::decay_t<decltype(composed.rows.front().second)>;
            // A line break after a row lands in front of the next row's first cell. Beside a
            // number it is mere white space, but it would become part of a text key, so tables
            // with such keys stay on one line.
            constexpr bool oneRowALine = !std::is_same_v<decltype(Row::ID), std::string>;
            std::string text;
            for (const auto& [key, row] : composed.rows) {
                // The comma fold runs from left to right, so the cells keep the order of
                // `kColumns`.
                std::apply([&](const auto&... column) { ((text += CellOf(row.*column.member) + ";"), ...); },
                           kColumns<Row>);
                if (oneRowALine) text += "\n";
            }
            return text;
        },
        table);
}

// Finds the types through the table's own name. Without a matching entry the visitor never runs
// and the result is an empty string.
std::string WriteTableFile(const AnyTable& table) {
    std::string bytes;
    VisitConversion(StreamComposer::NameOf(table), [&](auto conversion) {
        using C = decltype(conversion);
        typename C::Container family;
        // The row type of the entry must be the one that the variant holds; otherwise `std::get`
        // throws `std::bad_variant_access`.
        const auto& rows = std::get<ComposedTable<typename C::In>>(table).rows;
        family.newContainer(static_cast<int>(rows.size()));
        for (const auto& [key, row] : rows) {
            auto record = std::make_shared<typename C::Out>();
            CopyByName(row, *record, kColumns<typename C::In>, kFields<typename C::Out>, true);
            family.addElement(record);
        }
        bytes = Data::ProtoSerializer::serializeProtoObject(family);
    });
    return bytes;
}

// Reverses `WriteTableFile`, except that columns without a field in the record cannot come back. A
// known table without rows gives a result that holds an empty table, which differs from the empty
// optional of an unknown name.
std::optional<AnyTable> ReadTableFile(std::string_view name, std::string_view bytes) {
    std::optional<AnyTable> result;
    VisitConversion(name, [&](auto conversion) {
        using C = decltype(conversion);
        std::shared_ptr<typename C::Container> family;
        try {
            family = Data::ProtoSerializer::deserializeProtoObj<typename C::Container>(bytes);
        } catch (const std::exception& error) {
            // Turns any standard exception from decoding into a `TableTextError` that also names
            // the table.
            throw TableTextError(fmt::format("this is no {} table file: {}", name, error.what()));
        }
        ComposedTable<typename C::In> table;
        if (family) {
            for (const auto& record : family->F) {
                typename C::In row;
                // Not strict: a field whose type differs from its column is passed over here,
                // where `WriteTableFile` would throw.
                CopyByName(*record, row, kFields<typename C::Out>, kColumns<typename C::In>, false);
                // The key is copied before the row is moved from, because a pair initialises
                // `first` ahead of `second`. This matters for keys that are strings.
                table.rows.emplace_back(row.ID, std::move(row));
            }
        }
        result.emplace(std::move(table));
    });
    return result;
}

}  // namespace QV::Test

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "tools/stream_composer.h"

namespace QV::Test {

/// Converts table text into the files that the game reads, and times the ways of loading the field table.
///
/// It works between two folders that it is given: `streaming`, where the text "FieldData.cfg" lies and where the
/// converted files go ("ReadWritePath/Config/..."), and `writable`, which holds the text tables under "or_cfg/" and
/// the files that the timed loads read. It writes nowhere else. Every failure throws; a file that was being written
/// is then left as it was.
class ConfigReader {
public:
    using FieldRows = ComposedTable<TableHeader_FieldData>;

    ConfigReader(std::filesystem::path streaming, std::filesystem::path writable);

    /// "FieldData.cfg" of the streaming folder into the precompiled family. Logs "Can't Not Read it." and writes
    /// nothing when the text holds no table.
    void generateConfig() const;
    /// Each replaces "ReadWritePath/Config/FieldData.cfg" (the first two) or "FieldDataP.cfg" of the streaming folder.
    void toJson(const FieldRows& config) const;
    void toProtobuf_AOT(const FieldRows& config) const;
    void toProtobuf(const FieldRows& config) const;

    /// "or_cfg/NAME.cfg" of the writable folder into "ReadWritePath/Config/NAME.cfg" of the streaming folder. A text
    /// column goes into the record's field of the same name, if it has one; a column of another type than that field
    /// is an error. Nothing is written for an unknown table.
    void toProAOT(std::string_view name) const;
    /// The first row of a converted table file, as JSON; it is logged too. Throws for a table without rows.
    std::string testProAOT(std::string_view name) const;

    /// A table of ten sounds, "archery0" to "archery9". Fails, leaving it alone, when the file exists.
    void toSound() const;
    /// Writes nothing: the sound table comes from `toSound` and `TmpSound`.
    void GenerateSoundConfig() const {}

    /// Each times one way of loading the field table from the writable folder, logs "label : N ms" and returns N.
    long loadConfig_ref_tessaland() const;
    long loadConfig_json() const;
    long loadConfig_protobuf() const;
    long loadConfig_protobuf_aot() const;

    // For a component to run. Each takes its reader along, so it may outlive the caller's.
    /// Asks for "FieldDataP.cfg" of the streaming folder off the main thread and times it up to the parsed table,
    /// the wait included, as "Load with protobuf : N ms"; five seconds later it runs `loadConfig_protobuf`.
    static engine::Routine loadConfig_protobuf_request(ConfigReader reader);
    /// A second later, `loadConfig_protobuf_aot`.
    static engine::Routine startTest(ConfigReader reader);

    /// Copies a text row into the same-named fields of a record, and logs the result: shows how `toProAOT` fills.
    static std::string TestCopy();

private:
    std::filesystem::path streaming, writable;
};

/// Writes the sound table from the names of the game's sounds.
class TmpSound {
public:
    TmpSound();

    /// Replaces "ReadWritePath/Config/Sound.cfg" of the folder. A name that is no sound of the game is left out with
    /// a warning; returns those names.
    std::vector<std::string> toLocal(const std::filesystem::path& streaming) const;

    /// Each name maps to itself, in the order of the list.
    std::vector<std::pair<std::string, std::string>> ms;
};

/// Writes a table back as text, one row a line when its first column is a number (which may have white space
/// around it), else all in one line. Composing the result gives the same rows.
std::string WriteTableText(const AnyTable& table);

/// The table file of the game that holds the rows: each column goes into the record's field of the same name, if it
/// has one. Throws `TableTextError` for a column of another type than its field.
std::string WriteTableFile(const AnyTable& table);

/// Reads a table file of the game as rows of table text: the columns that the record lacks stay empty or 0.
/// Nothing for an unknown table.
std::optional<AnyTable> ReadTableFile(std::string_view name, std::string_view bytes);

}  // namespace QV::Test

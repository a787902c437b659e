// The developer's command line: converters and readers of tables, and the bundle tools. `--help` lists them.

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "data/csv/csv_helper.h"
#include "data/csv/room_buid.h"
#include "engine/core/log.h"
#include "tools/config_reader.h"
#include "tools/encryption.h"
#include "tools/md5_test.h"
#include "tools/missing_rebuild.h"
#include "tools/tool_files.h"

namespace {

using namespace QV::Test;
using nudra::CSVHelper;
using nudra::RoomBuid;
namespace fs = std::filesystem;

/// A bar on standard error, drawn only on a terminal and only once the work has taken a second.
class ProgressBar {
public:
    // The second that has to pass before the bar shows counts from here, so make the bar right
    // before the work.
    explicit ProgressBar(std::string label) : label(std::move(label)), start(std::chrono::steady_clock::now()) {}
    // Ends the bar's line, also when an exception leaves the work, so that the next message starts
    // on a line of its own. A bar that was not drawn leaves no empty line.
    ~ProgressBar() {
        if (shown) fmt::print(stderr, "\n");
    }

    void operator()(std::size_t done, std::size_t total) {
        // The test for zero also guards the division below.
        if (!isatty(STDERR_FILENO) || total == 0) return;
        // Once the bar has been drawn the clock no longer matters, and each further call redraws
        // it.
        if (!shown && std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) return;
        shown = true;
        constexpr std::size_t kWidth = 30;
        // Multiplies first because the division drops the fraction: 5 of 12 gives 150 / 12 = 12
        // marks, where 5 / 12 would already be 0. The count done must not exceed the total, or the
        // unsigned subtraction below wraps round.
        const std::size_t filled = done * kWidth / total;
        fmt::print(stderr, "\r{} [{}{}] {}/{}", label, std::string(filled, '#'), std::string(kWidth - filled, ' '),
                   done, total);
    }

private:
    std::string label;
    std::chrono::steady_clock::time_point start;
    bool shown = false;
};

// Unwraps a table or names the ones there are. The exception is one of the parser's own, so main
// reports a wrong table name like any other usage error.
AnyTable RequireTable(std::optional<AnyTable> table, const std::string& name) {
    if (!table) {
        std::string names;
        for (const auto one : StreamComposer::Names()) names += fmt::format(" {}", one);
        throw CLI::ValidationError("TABLE", fmt::format("there is no table {}; there are:{}", name, names));
    }
    // A plain return of the dereferenced optional would copy all the rows; the move hands them on.
    return std::move(*table);
}

// The file named on the command line wins over the environment variable. A variable set to nothing
// counts as set and gives an empty phrase; only an absent one is a usage error.
std::string PassPhrase(const std::string& file) {
    if (!file.empty()) {
        // Editors end a file with a line break, which would otherwise become part of the phrase
        // and change the key. Only line breaks at the end go: a file of "abc", a blank, CR and LF
        // gives "abc" with its blank.
        auto text = ReadWholeFile(file);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
    if (const char* value = std::getenv("MARROWVANE_ARCHIVE_PASS_PHRASE")) return value;
    throw CLI::ValidationError("--pass-phrase-file",
                               "name the file of the pass phrase, or set "
                               "MARROWVANE_ARCHIVE_PASS_PHRASE");
}

void Report(const BundleCheck& check) {
    for (const auto& name : check.damaged) fmt::print("damaged: {}\n", name);
    for (const auto& name : check.missing) fmt::print("missing: {}\n", name);
    for (const auto& name : check.unlisted) fmt::print("not in the manifest: {}\n", name);
}

}  // namespace

// Declares the commands, parses the line and runs the one that was named. Ends with 0 for success,
// 1 for a failure and 2 when verify or missing did its work and found something; usage errors end
// with the parser's own codes.
int main(int argc, char** argv) {
    CLI::App app("Converters and readers of the game's tables, and its bundle tools", "marrowvane-tools");
    // Exactly one command is accepted. That is why the commands can share the variables below, and
    // why one branch at most of the chain after the parse applies.
    app.require_subcommand(1);
    app.set_help_all_flag("--help-all", "Show the help of every command");
    std::string table, input, output, folder, passPhraseFile;
    bool json = false, protobuf = false, ten = false;

    auto* compose = app.add_subcommand("compose", "Read table text and print its rows, one a line");
    compose->add_option("TABLE", table, "The table, such as TargetScore")->required();
    // The check runs during the parse, so a path that is no file is reported as a usage error
    // before any command starts.
    compose->add_option("TEXT", input, "The table text")->required()->check(CLI::ExistingFile);

    auto* toTable = app.add_subcommand("to-table", "Convert table text into the table file that the game reads");
    toTable->add_option("TABLE", table, "The table, such as TargetScore")->required();
    toTable->add_option("TEXT", input, "The table text")->required()->check(CLI::ExistingFile);
    toTable->add_option("CFG", output, "The table file to write")->required();

    auto* toText = app.add_subcommand("to-text", "Convert a table file of the game back into table text");
    toText->add_option("TABLE", table, "The table, such as TargetScore")->required();
    toText->add_option("CFG", input, "The table file")->required()->check(CLI::ExistingFile);
    toText->add_option("TEXT", output, "The table text to write")->required();

    auto* fieldData = app.add_subcommand(
        "field-data", "Convert FOLDER/FieldData.cfg (table text) into FOLDER/ReadWritePath/Config/FieldData.cfg");
    fieldData->add_option("FOLDER", folder, "The folder of the text")->required()->check(CLI::ExistingDirectory);
    fieldData->add_flag("--json", json, "Write JSON lines instead of the table file");
    fieldData->add_flag("--protobuf", protobuf, "Also write the message form, FieldDataP.cfg");

    auto* loadTimes = app.add_subcommand("load-times", "Time the four ways of loading the field table from FOLDER");
    loadTimes
        ->add_option("FOLDER", folder,
                     "Holds ReadWritePath/Config/ Config.cfg, FieldData.cfg, FieldDataP.cfg "
                     "and FieldDataPP.cfg")
        ->required()
        ->check(CLI::ExistingDirectory);

    auto* soundTable = app.add_subcommand("sound-table", "Write FOLDER/ReadWritePath/Config/Sound.cfg");
    soundTable->add_option("FOLDER", folder, "Where to write")->required()->check(CLI::ExistingDirectory);
    soundTable->add_flag("--ten", ten, "Ten rows archery0 to archery9, into a file that must not exist yet");

    auto* manifest = app.add_subcommand(
        "manifest", "Write the digests of the bundles below FOLDER into its ReadWritePath/Config/Engine.cfg");
    manifest->add_option("FOLDER", folder, "The bundles' folder")->required()->check(CLI::ExistingDirectory);

    auto* verify = app.add_subcommand("verify", "Check the bundles below FOLDER against its manifest");
    verify->add_option("FOLDER", folder, "The bundles' folder")->required()->check(CLI::ExistingDirectory);

    auto* missing = app.add_subcommand(
        "missing", "List the clips and bundles that the rebuild of the range targets below FOLDER cannot find");
    missing
        ->add_option("FOLDER", folder,
                     "Holds the targets' bundles in Target/ and their tables in ReadWritePath/Config/")
        ->required()
        ->check(CLI::ExistingDirectory);

    auto* decrypt = app.add_subcommand("decrypt", "Decrypt a container of configuration files and dump its entries");
    decrypt->add_option("CONTAINER", input, "The container, such as 2.res")->required()->check(CLI::ExistingFile);
    decrypt->add_option("DUMP", output, "The text to write: name, tab, text, line feed for each entry")->required();
    decrypt->add_option("--pass-phrase-file", passPhraseFile,
                        "A file that holds the pass phrase; else MARROWVANE_ARCHIVE_PASS_PHRASE");

    auto* csv = app.add_subcommand("csv", "Read a room table (CSV in GB2312) and write it again, in UTF-8");
    csv->add_option("CSV", input, "The table")->required()->check(CLI::ExistingFile);
    csv->add_option("OUT", output, "Where to write it; else the rows are only counted");

    try {
        app.parse(argc, argv);
        if (compose->parsed()) {
            fmt::print("{}", WriteTableText(RequireTable(StreamComposer::ComposeFile(table, fs::path(input)), table)));
        } else if (toTable->parsed()) {
            const auto rows = RequireTable(StreamComposer::ComposeFile(table, fs::path(input)), table);
            // The text is read and converted in full before the write begins, so a wrong table
            // name or a failed conversion leaves the output file untouched.
            WriteWholeFile(output, WriteTableFile(rows));
        } else if (toText->parsed()) {
            WriteWholeFile(output, WriteTableText(RequireTable(ReadTableFile(table, ReadWholeFile(input)), table)));
        } else if (fieldData->parsed()) {
            const ConfigReader reader(folder, folder);
            if (json) {
                const auto rows = StreamComposer::ComposeFile("FieldData", fs::path(folder) / "FieldData.cfg");
                reader.toJson(std::get<ConfigReader::FieldRows>(*rows));
            } else {
                reader.generateConfig();
            }
            // Independent of the choice above: --json with --protobuf writes both the JSON lines
            // and the message form, and --protobuf alone goes with the table file.
            if (protobuf) {
                const auto rows = StreamComposer::ComposeFile("FieldData", fs::path(folder) / "FieldData.cfg");
                reader.toProtobuf(std::get<ConfigReader::FieldRows>(*rows));
            }
        } else if (loadTimes->parsed()) {
            const ConfigReader reader(folder, folder);
            reader.loadConfig_ref_tessaland();
            reader.loadConfig_json();
            reader.loadConfig_protobuf();
            reader.loadConfig_protobuf_aot();
        } else if (soundTable->parsed()) {
            const ConfigReader reader(folder, folder);
            if (ten) {
                reader.toSound();
            } else {
                TmpSound().toLocal(folder);
            }
        } else if (manifest->parsed()) {
            ProgressBar bar("Digesting bundles");
            // Passed by reference, since a std::function would hold a copy of the bar and the
            // change to its shown flag would stay in that copy.
            generateAbMd5(folder, std::ref(bar));
        } else if (verify->parsed()) {
            BundleCheck check;
            {
                // The block ends the bar's life before the report, so its closing line break is
                // out before the first finding is printed.
                ProgressBar bar("Checking bundles");
                check = CheckBundles(folder, std::ref(bar));
            }
            Report(check);
            // A code of its own, so that a script can tell bundles that differ from a check that
            // could not be made, which ends with 1.
            if (!check.Passed()) return 2;
            fmt::print("All bundles match the manifest.\n");
        } else if (missing->parsed()) {
            const std::vector<std::string> lacks = QV::Missing::FindMissingAssets(folder);
            for (const std::string& line : lacks) fmt::print("missing: {}\n", line);
            // As for verify, 2 stands for findings and not for a failed run.
            if (!lacks.empty()) return 2;
            fmt::print("Nothing is missing.\n");
        } else if (decrypt->parsed()) {
            DecryptTessalandConfig(input, output, PassPhrase(passPhraseFile));
        } else if (csv->parsed()) {
            const auto rows = CSVHelper::GetTableData<RoomBuid>(CSVHelper::ReadString(input));
            // The table has been read and parsed by now, so a run without OUT still shows whether
            // the input can be read.
            if (!output.empty()) WriteWholeFile(output, CSVHelper::GetCSVContent(rows) + "\n");
            fmt::print("{} rooms\n", rows.size());
        }
        // A command may return normally after logging an error; the count of logged errors makes
        // such a run fail as well.
        return engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here too, as an exception that ends with 0. The parser's
        // exceptions derive from std::exception, so this handler has to stand before the general
        // one, or usage errors would lose their own text and code.
        return app.exit(error);
    } catch (const std::exception& error) {
        // Faults of the work itself, such as a container that cannot be decrypted, end here with
        // their message on standard error, apart from the results on standard output.
        fmt::print(stderr, "marrowvane-tools: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

/*
 * Runs the packer from the command line to the exit code. Main fills a Request and refuses bad
 * arguments; Pack compares the stamp of the last good run, compiles, assembles and writes the
 * package, and then has Check load it through the engine's runtime. Problems with the content come
 * back as lines of text and other failures as exceptions, and Main prints both and turns them into
 * a failing exit code.
 */
#include "packer/program/program.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "app/command_line.h"
#include "app/components.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/runtime/runtime.h"
#include "packer/check/checker.h"
#include "packer/fingerprint.h"
#include "packer/package.h"
#include "packer/program/pipelines.h"
#include "packer/rules/name_rules.h"
#include "packer/rules/rules.h"

// Read by the thread sanitizer, where the packer is built with it. The picture libraries synchronise in code that
// it cannot see, and would stop the build with reports on their own memory.
extern "C" const char* __tsan_default_suppressions() {
    return "race:librsvg-2.so\nrace:libcairo.so\nrace:libglib-2.0.so\n";
}

namespace packer {
namespace {

struct Request {
    std::vector<std::string> contentFolders;
    std::string packageFolder;
    std::string siblingPackageFolder;
    std::string codeFolder;
};

std::string CacheOf(const std::string& packageFolder) {
    // The cache lies beside the package, as "out.cache" for "out", because WritePackage deletes
    // whatever inside the package folder is not part of it. Main strips trailing slashes from the
    // package folder for the same reason: "out/" would give "out/.cache". An empty name stays
    // empty, which stands for no sibling package.
    return packageFolder.empty() ? "" : packageFolder + ".cache";
}

std::filesystem::path ThisProgram() {
    // Linux keeps this link to the running executable, so the result depends neither on argv nor
    // on the working directory.
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// Differs once the packer or a source has been touched.
Fingerprint StampOfInputs(const Request& request) {
    Fingerprint stamp;
    stamp.AddListing(ThisProgram());
    for (const std::string& folder : request.contentFolders) stamp.AddListing(folder);
    return stamp;
}

std::vector<std::string> Check(const Request& request, const Output::Files& made) {
    engine::Runtime::Options options;
    options.platform.packageFolder = request.packageFolder;
    options.platform.dataFolder = CacheOf(request.packageFolder) + "/data";
    options.platform.locale = "en";
    // Nothing below names the runtime, but it has to live until the checks are done. It opens the
    // package from disk, so WritePackage must have run before.
    const engine::Runtime runtime(options);
    RegisterGameComponents();

    const Build content(request.contentFolders);
    Checker checker(content, made);
    LoadAssets(checker);
    checker.LoadTrees();
    // A rule would only trip over what has failed to load.
    if (!checker.Findings().empty()) return checker.Findings();
    CheckRules(checker);
    // Without --code this check is left out.
    if (!request.codeFolder.empty()) CodeNamesResources(checker, request.codeFolder);
    return checker.Findings();
}

/// Gives what is wrong with the content.
std::vector<std::string> Pack(const Request& request) {
    const std::string cache = CacheOf(request.packageFolder);
    const std::string stampFile = cache + "/stamp";
    // Taken first, so that a source saved during the run is packed by the next.
    const Fingerprint inputs = StampOfInputs(request);
    // Computed anew at each call, because the package's listing changes between the two: the first
    // call describes the package as found, the second as just written. The listing of the inputs
    // stays the one taken at the start.
    const auto stamp = [&] { return Fingerprint(inputs).AddListing(request.packageFolder).Hex(); };
    if (engine::Files::Read(stampFile) == stamp()) return {};

    const Compiled compiled = Compile(
        Pipelines(),
        {request.contentFolders, cache, CacheOf(request.siblingPackageFolder), ThisProgram().parent_path() / "src"});
    if (!compiled.errors.empty()) return compiled.errors;
    // Assemble works on a copy, since Check still needs the files as the jobs made them.
    WritePackage(request.packageFolder, Assemble(compiled.files, engine::Application::Version()));

    const std::vector<std::string> findings = Check(request, compiled.files);
    // Written only after a run without findings, so content with problems is packed and checked
    // again, and its findings are shown again, until they are gone.
    if (findings.empty()) WriteIfChanged(stampFile, stamp());
    return findings;
}

}  // namespace

int Main(int argc, char** argv) {
    Request request;
    CommandLine commandLine("marrowvane-pack", "Compiles and checks content into the application package.");
    commandLine.AddTexts("--content", "DIR", request.contentFolders, "A content folder; later ones lie over earlier");
    commandLine.AddText("--out", "DIR", request.packageFolder, "The package; DIR.cache keeps work for the next run");
    commandLine.AddText("--borrow", "DIR", request.siblingPackageFolder, "Another package whose work may be reused");
    commandLine.AddText("--code", "DIR", request.codeFolder, "The game's sources: what they name must be there");
    // Parse gives an exit code when the program is to end here, and nothing when it should go on.
    if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;

    while (request.packageFolder.ends_with('/')) request.packageFolder.pop_back();
    if (request.contentFolders.empty() || request.packageFolder.empty()) {
        return commandLine.Refuse("--content and --out are required");
    }
    for (const std::string& folder : request.contentFolders) {
        if (!engine::Files::IsFolder(folder)) return commandLine.Refuse("there is no folder " + folder);
    }

    std::vector<std::string> errors;
    try {
        errors = Pack(request);
    } catch (const std::exception& error) {
        // An exception replaces the list by this one line, so it too ends in a failing exit code.
        errors = {fmt::format("marrowvane-pack: {}", error.what())};
    }
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace packer

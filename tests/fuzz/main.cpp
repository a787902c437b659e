// marrowvane-fuzz DATA_FOLDER READER CORPUS [libFuzzer's options]; without arguments it lists the readers.

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "app/components.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/runtime/runtime.h"
#include "fuzz/readers.h"

namespace {

const fuzz::Reader* reader = nullptr;
engine::Runtime* runtime = nullptr;

void WriteSeeds(const std::string& corpus) {
    int number = 0;
    for (const std::string& seed : reader->seeds()) {
        if (!engine::Files::Write(fmt::format("{}/seed-{}", corpus, ++number), seed)) std::exit(EXIT_FAILURE);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    constexpr int kOwnArguments = 2;
    char** const arguments = *argv;
    for (const fuzz::Reader& each : fuzz::Readers()) {
        if (*argc == 1) fmt::print("{}\n", each.name);
        if (*argc > kOwnArguments + 1 && each.name == arguments[2]) reader = &each;
    }
    if (!reader) std::exit(*argc == 1 ? EXIT_SUCCESS : EXIT_FAILURE);

    engine::Runtime::Options options;
    options.platform.dataFolder = arguments[1];
    // It lasts until the process ends, which libFuzzer may bring about anywhere.
    runtime = new engine::Runtime(options);
    RegisterGameComponents();
    if (engine::Files::IsFolder(arguments[3])) WriteSeeds(arguments[3]);
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});

    arguments[kOwnArguments] = arguments[0];
    *argv += kOwnArguments;
    *argc -= kOwnArguments;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reader->read(std::string(reinterpret_cast<const char*>(data), size));
    // A step frees the objects that were made.
    runtime->Step();
    return 0;
}

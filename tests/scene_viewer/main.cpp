// Plays a test scene in a real window: marrowvane-scene Tests/Showcase

#include <fmt/core.h>

#include <cstdlib>

#include "app/start.h"
#include "components/components.h"
#include "engine/runtime/runtime.h"
#include "support/process.h"
#include "support/temp_folder.h"

// The try block spans the whole function, so a failure while the runtime is being built also ends
// in a message and a failing exit code.
int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("name one scene, such as Tests/Showcase");
    // Declared before the runtime, so that the folder is removed after the runtime has gone.
    const support::TempFolder dataFolder;
    engine::Runtime::Options options;
    options.platform.packageFolder = support::Built("test-package");
    options.platform.dataFolder = dataFolder.Path();
    options.audible = true;
    options.window.emplace();

    engine::Runtime runtime(options);
    RegisterTestComponents();
    StartGame(argv[1]);
    runtime.Play();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "marrowvane-scene: {}\n", error.what());
    return EXIT_FAILURE;
}

/*
 * Starts the platform's services in order of need and, at the end, saves the preferences and
 * releases the data folder.
 */
#include "engine/platform/platform.h"

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"

namespace engine {

Platform::Platform(const Options& options) {
    // Settings and Preferences build their file paths from these folders.
    Paths::Open(options.packageFolder, options.dataFolder);
    Settings::Reload();
    Preferences::Open();
    Device::Open(options);
    Application::Open(options);
    Screen::Reset();
    Input::Reset();
}

Platform::~Platform() {
    // The save has to happen before the claim on the folder is given up.
    Preferences::Close();
    Paths::Close();
}

}  // namespace engine

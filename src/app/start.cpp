#include "app/start.h"

#include <fmt/core.h>

#include "app/components.h"
#include "engine/platform/paths.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"

void StartGame(std::string_view firstScene) {
    RegisterGameComponents();
    if (!engine::Scenes::LoadNow(firstScene)) {
        throw engine::StartupError(
            fmt::format("The package in {} has no usable scene \"{}\"; build it again with ./run.sh.",
                        engine::Paths::Package(), firstScene));
    }
}

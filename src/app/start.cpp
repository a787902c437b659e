#include "app/start.h"

#include <fmt/core.h>

#include "app/components.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "replay/record/record_names.h"

void StartGame(std::string_view firstScene) {
    // Before anything records a match, as the platform does for the root of the data folder.
    engine::Files::RemoveUnfinishedWrites(QV::Record::RecordFolder());
    RegisterGameComponents();
    if (!engine::Scenes::LoadNow(firstScene)) {
        throw engine::StartupError(
            fmt::format("The package in {} has no usable scene \"{}\"; build it again with ./run.sh.",
                        engine::Paths::Package(), firstScene));
    }
}

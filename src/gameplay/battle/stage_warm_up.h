#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/asset.h"
#include "engine/scene/component.h"

/// Reads, while the loading screen shows, what would otherwise be read in the middle of the stage drawn last, and
/// holds it for as long as the active scene lasts. Nothing waits for it: it only saves time.
class StageWarmUp : public engine::Component {
public:
    static void Begin(const std::string& music);

private:
    engine::Routine Run(std::string music);
    void PrepareRoom(const std::string& scene);

    std::vector<std::shared_ptr<engine::Asset>> held;
};

/*
 * Spreads the reading of a stage's assets over many steps by running a routine on an object made
 * for it. The music comes first, then the drawn rooms one per step, then the target templates one
 * per step.
 */
#include "gameplay/battle/stage_warm_up.h"

#include <set>

#include "data/data_service.h"
#include "data/records/Stages.pb.h"
#include "data/records/table_rows.h"
#include "engine/audio/audio_clip.h"
#include "engine/navigation/nav_surface.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "gameplay/battle/stage_rooms.h"
#include "gameplay/targets/target_rules.h"

using engine::Resources;

void StageWarmUp::Begin(const std::string& music) {
    const auto self = engine::Object::Create("StageWarmUp")->AddComponent<StageWarmUp>();
    self->StartRoutine(self->Run(music));
}

engine::Routine StageWarmUp::Run(std::string music) {
    held.push_back(Resources::Load<engine::AudioClip>("Sound/" + music));

    // This is a copy, so the list stays the same while the loop below suspends between rooms.
    const std::vector<std::string> scenes = StageRooms::Required().Scenes();
    for (const std::string& scene : scenes) {
        co_await engine::NextStep();
        PrepareRoom(scene);
    }

    // A set, because rows that share a template need only one load.
    std::set<std::string> targets;
    for (const auto& [id, row] : kestrix::DataService::Instance().targetDataCfgs()) {
        targets.insert(TargetRules::ParseResource(row->ResourceName).templateName);
    }
    // Templates last the run, so only the first stage pays for these.
    for (const std::string& target : targets) {
        co_await engine::NextStep();
        engine::LoadTemplate("Prefabs/Targets/" + target);
    }
}

void StageWarmUp::PrepareRoom(const std::string& scene) {
    const auto room = Resources::Load<engine::SceneTemplate>(scene);
    // A room that cannot be loaded is skipped, and the remaining ones are still prepared.
    if (!room) return;
    held.push_back(room);
    for (const auto& surface : room->Root()->GetComponentsInChildren<engine::NavSurface>(/*includeInactive=*/true)) {
        surface->Prepare();
    }
}

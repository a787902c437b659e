/*
 * Instantiates the shoot root, at once or over several frames, and the distance signs of a range.
 * Missing templates do not throw: they give an empty reference, or no object in the asynchronous
 * case.
 */
#include "gameplay/battle/level_battle_field_loader.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace kestrix {
namespace {

constexpr std::string_view kShootRoot = "UnPack/ShootRoot";
constexpr int kNearestSign = 30, kFarthestSign = 130, kSignSpacing = 20;

engine::Ref<engine::Object> Create(std::string_view path) {
    const auto prefab = engine::LoadTemplate(path);
    return prefab ? engine::Instantiate(prefab) : nullptr;
}

}  // namespace

engine::Ref<engine::Object> LevelBattleFieldLoader::LoadUI() {
    return Create(kShootRoot);
}

engine::Routine LevelBattleFieldLoader::LoadUIAsync() {
    const auto request = engine::Resources::LoadAsync<engine::Template>(kShootRoot);
    co_await request;
    if (const auto loaded = request.Result()) engine::Instantiate(loaded->Root());
}

std::vector<engine::Ref<engine::Object>> LevelBattleFieldLoader::LoadDistanceSigns(int km) {
    std::vector<engine::Ref<engine::Object>> signs;
    // Steps from 30 in twenties: a `km` of 75 gives signs at 30, 50 and 70, 200 gives the six up
    // to 130, and less than 30 gives none.
    for (int distance = kNearestSign; distance <= std::min(km, kFarthestSign); distance += kSignSpacing) {
        signs.push_back(Create(fmt::format("Prefabs/Targets/cmsdistancesign@{}", distance)));
    }
    return signs;
}

}  // namespace kestrix

/*
 * Checks a screen's path against the package before loading and instantiating it, and remembers
 * each path it has already warned about.
 */
#include "ui/menus/menu_spawn.h"

#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

bool ScreenExists(std::string_view path) {
    return engine::Resources::Exists<engine::Template>(path);
}

bool CanOpenScreen(std::string_view path) {
    if (ScreenExists(path)) return true;
    static std::set<std::string, std::less<>> told;
    // The set owns a copy of each path, since the view may not outlive the call; `second` is true
    // on the first insertion only.
    if (told.emplace(path).second) engine::Log::Warning("The screen {} is not in the package", path);
    return false;
}

engine::Ref<engine::Object> SpawnScreen(std::string_view path, engine::Ref<engine::Transform> parent) {
    if (!CanOpenScreen(path)) return nullptr;
    return engine::Instantiate(engine::LoadTemplate(path), parent);
}

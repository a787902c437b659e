/*
 * Works through a queue of scene loads and unloads. Load and Unload only append to `pending`;
 * Advance takes each unfinished entry one stage further, so that reading a scene and putting it in
 * place happen in separate calls, while LoadNow runs the same stages in a loop. Objects belong to
 * a scene by its id, since names may repeat, and Remove finds the top-level objects to destroy by
 * that id.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/template.h"

namespace engine {

struct SceneLoad::State {
    // For an unload, this holds the scene's name instead.
    std::string path;
    std::shared_ptr<SceneTemplate> scene;
    SceneMode mode = SceneMode::Replace;
    bool unloads = false;

    // Also tells the stage: 0 is not yet read, kHeldProgress is read but not in place, 1 is over.
    float progress = 0;
    bool held = false;
    bool failed = false;
    std::vector<Ref<Object>> roots;
};

namespace {

struct LoadedScene {
    int id = 0;
    std::string name;
};

/// Until the first load, objects stand in a scene without a name.
std::vector<LoadedScene> scenes(1);
// A copy of an entry, so it stays valid while `scenes` grows and shrinks; compare it by id.
LoadedScene active;
float replacedAt = 0;
int lastId = 0;
std::vector<SceneLoad> pending;

// The event alone determines Args, so that a plain string can be passed where it takes a `const
// std::string&`.
template <class... Args>
void Announce(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    Guarded(nullptr, [&] { event(args...); });
}

}  // namespace

bool SceneLoad::Done() const {
    return Progress() >= 1;
}
bool SceneLoad::Failed() const {
    return state && state->failed;
}
float SceneLoad::Progress() const {
    return state ? state->progress : 1;
}
std::vector<Ref<Object>> SceneLoad::Roots() const {
    return state ? state->roots : std::vector<Ref<Object>>();
}

void SceneLoad::Hold(bool held) const {
    if (state) state->held = held;
}

SceneLoad Scenes::Load(std::string_view path, SceneMode mode) {
    SceneLoad load = Load(std::shared_ptr<SceneTemplate>(), mode);
    // The queued copy shares this state, so it sees the path too.
    load.state->path = path;
    return load;
}

SceneLoad Scenes::Load(std::shared_ptr<SceneTemplate> scene, SceneMode mode) {
    SceneLoad load;
    load.state = std::make_shared<SceneLoad::State>();
    load.state->scene = std::move(scene);
    load.state->mode = mode;
    return pending.emplace_back(load);
}

bool Scenes::LoadNow(std::string_view path, SceneMode mode) {
    const SceneLoad load = Load(path, mode);
    while (!load.Done()) AdvanceLoad(*load.state);
    return !load.Failed();
}

SceneLoad Scenes::Unload(std::string_view name) {
    const SceneLoad load = Load(name);
    load.state->unloads = true;
    return load;
}

void Scenes::Advance() {
    // Runs over a copy, because event handlers may call Load and so grow `pending`; what they add
    // waits for the next call. Done is asked again for each entry, as a replacing load can finish
    // others behind it.
    for (const SceneLoad& load : std::vector(pending)) {
        if (!load.Done()) AdvanceLoad(*load.state);
    }
    std::erase_if(pending, [](const SceneLoad& load) { return load.Done(); });
}

// Takes a load one stage further: first its data is read, then, unless it is held, it is put in place.
void Scenes::AdvanceLoad(SceneLoad::State& load) {
    if (load.unloads) {
        const auto scene = std::ranges::find(scenes, load.path, &LoadedScene::name);
        // An unknown name is no failure: the unload just counts as done.
        if (scene != scenes.end()) Remove(scene->id);
        load.progress = 1;
        return;
    }
    if (load.progress == 0) {
        if (!load.scene) load.scene = Resources::Load<SceneTemplate>(load.path);
        load.failed = !load.scene;
        if (load.failed) Log::Error("There is no scene \"{}\"", load.path);
        load.progress = load.failed ? 1 : SceneLoad::kHeldProgress;
        return;
    }
    if (load.held) return;

    const std::string previous = active.name;
    const LoadedScene scene{++lastId, load.scene->name};
    const std::vector<LoadedScene> others = scenes;
    // Added and made active before the others go, so that Remove neither finds the list empty nor
    // picks another active scene. With scenes 1 and 2 loaded, the list becomes 1, 2, 3 and then 3.
    scenes.push_back(scene);
    if (load.mode == SceneMode::Replace) {
        active = scene;
        replacedAt = Time::Now();
        for (const LoadedScene& other : others) Remove(other.id);
        for (const SceneLoad& other : pending) {
            // Ends the dropped load for those who await it; it has no roots and does not count as
            // failed.
            if (other.state->held && other.state->mode == SceneMode::Additive) other.state->progress = 1;
        }
    }

    // Cloned as one tree, so that references between its top-level objects are kept.
    Object& holder = Lifecycle::Clone(*std::exchange(load.scene, nullptr)->Root());
    for (const Ref<Transform>& child : holder.GetTransform()->Children()) {
        Lifecycle::Place(child->Node(), nullptr, scene.id);
        load.roots.push_back(child->GetObject());
    }
    // The children have moved out by now, so the holder goes without them.
    Lifecycle::Kill({&holder});
    Lifecycle::Refresh(load.roots);

    // Set before the announcements, so that handlers find the load done and its roots filled in.
    load.progress = 1;
    if (load.mode == SceneMode::Replace) Announce(activeChanged, previous, scene.name);
    Announce(loaded, scene.name, load.mode);
}

void Scenes::Remove(int id) {
    // Read first, as the entry is erased before the name is announced.
    const std::string name = NameOf(id);
    std::erase_if(scenes, [id](const LoadedScene& scene) { return scene.id == id; });
    // Some scene must always be active: the oldest one left, or else a new one without a name.
    if (active.id == id) active = scenes.empty() ? scenes.emplace_back(LoadedScene{++lastId, ""}) : scenes.front();

    std::vector<Ref<Object>> roots = Roots();
    std::erase_if(roots, [id](const Ref<Object>& root) { return root->scene != id; });
    Lifecycle::Kill(roots);
    if (!name.empty()) Announce(unloaded, name);
}

void Scenes::Reset() {
    pending.clear();
    replacedAt = 0;
    // Ids go on rising across a reset, so an earlier scene's id is not given out again.
    active = {++lastId, ""};
    scenes = {active};
}

float Scenes::SecondsSinceLoad() {
    return Time::Now() - replacedAt;
}

const std::string& Scenes::ActiveName() {
    return active.name;
}
int Scenes::ActiveId() {
    return active.id;
}

void Scenes::SetActive(std::string_view name) {
    const auto scene = std::ranges::find(scenes, name, &LoadedScene::name);
    if (scene == scenes.end() || scene->id == active.id) return;
    // The exchange takes place before the event is raised, so handlers already see the new scene
    // as active.
    Announce(activeChanged, std::exchange(active, *scene).name, std::string(name));
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::count(scenes, name, &LoadedScene::name) > 0;
}

std::string Scenes::NameOf(int id) {
    const auto scene = std::ranges::find(scenes, id, &LoadedScene::id);
    return scene == scenes.end() ? "" : scene->name;
}

std::vector<Ref<Object>> Scenes::Roots() {
    return {Lifecycle::Roots().begin(), Lifecycle::Roots().end()};
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

class Object;
class SceneTemplate;

enum class SceneMode { Replace, Additive };

/// A scene load or unload under way. An empty one counts as done. A routine can `co_await` it.
class SceneLoad {
public:
    /// Where the progress of a held load stands until it is released.
    static constexpr float kHeldProgress = 0.9f;

    explicit operator bool() const { return state != nullptr; }
    bool Done() const;
    /// Done without a scene: it was missing, which is logged.
    bool Failed() const;
    float Progress() const;
    /// A held load stops short of putting the scene in place. Hold it in the step in which it was begun.
    void Hold(bool held = true) const;
    void Release() const { Hold(false); }
    /// The top-level objects that the scene came with, once it is done; they may have died since.
    std::vector<Ref<Object>> Roots() const;

private:
    friend class Scenes;
    struct State;
    std::shared_ptr<State> state;
};

/// The loaded scenes. A scene's name is the last piece of its resource path.
class Scenes {
public:
    /// The scene is put in place at the beginning of a later step, whatever the time scale. A replacing load first
    /// destroys every other scene and announces that, and drops the additive loads that are still held.
    static SceneLoad Load(std::string_view path, SceneMode mode = SceneMode::Replace);
    /// The same for a scene from elsewhere than the package.
    static SceneLoad Load(std::shared_ptr<SceneTemplate> scene, SceneMode mode = SceneMode::Replace);
    /// At once: for the first scene and for tests, never from inside a hook. False when it is missing.
    static bool LoadNow(std::string_view path, SceneMode mode = SceneMode::Replace);
    /// Destroys the oldest scene of that name at the beginning of the next step.
    static SceneLoad Unload(std::string_view name);

    /// Where new top-level objects go: the scene of the last replacing load, unless set.
    static const std::string& ActiveName();
    static void SetActive(std::string_view name);
    /// Game time since the last replacing load.
    static float SecondsSinceLoad();
    static bool IsLoaded(std::string_view name);
    /// The top-level objects of all scenes and those that survive loads, active or not, the oldest first.
    static std::vector<Ref<Object>> Roots();

    /// After the new objects' enable hooks and before their start hooks.
    static inline Event<const std::string&, SceneMode> loaded;
    static inline Event<const std::string&> unloaded;
    /// The previous and the present active scene.
    static inline Event<const std::string&, const std::string&> activeChanged;

private:
    friend class Lifecycle;
    friend class Object;
    friend class World;

    static void Advance();
    static void Reset();
    static int ActiveId();
    static std::string NameOf(int id);
    static void AdvanceLoad(SceneLoad::State& load);
    static void Remove(int id);
};

}  // namespace engine

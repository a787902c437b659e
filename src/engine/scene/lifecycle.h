#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Owns every object and takes components through their hooks. Private to this library.
class Lifecycle {
public:
    /// Values of `Object::scene` beside the ids of loaded scenes.
    static constexpr int kTemplateScene = -1;
    static constexpr int kSurvivingScene = -2;

    /// An object that belongs to no scene yet.
    static Object& Make(std::string name, const ComponentType& transformType);
    /// A copy of the tree that belongs to no scene yet.
    static Object& Clone(const Object& original);
    /// Hangs an object under `parent` or, without one, at the top of `scene`. Runs no hook.
    static void Place(Object& object, Transform* parent, int scene);
    static int SceneOf(const Object& object);
    static int ActiveScene();
    static const std::vector<Object*>& Roots();
    static int CountObjects();

    /// Brings the trees' active states up to date and runs the hooks that follow from it.
    static void Refresh(const std::vector<Ref<Object>>& trees);
    static void Refresh(Component& component);
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunPhysicsUpdates();

    static void Kill(const std::vector<Ref<Object>>& trees);
    static void Kill(Component& component);
    static void KillAtStepEnd(Ref<Entity> entity);
    /// Kills what waits for the step's end, and frees the memory of all that died.
    static void Sweep();

private:
    static Object& CloneNodes(const Object& original, Transform* parent);
    static void CopyFields(const Object& original);
    static void Propagate(Object& object, bool parentActive, std::vector<Ref<Component>>& affected);
    static void Create(Component& component);
    static void RunDestroyHook(Component& component);
    static void Bury(Object& object);
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;
class Transform;
template <class T>
class Schema;

/// One piece of an object's behaviour. Sources that implement one include "engine/scene/scene.h".
///
/// `OnCreate` runs once, when the object is first active, with every sibling present and every authored field
/// set; all of a new tree's `OnCreate` hooks run before its `OnEnable` hooks. `Start` runs once, later, before
/// the first update. `OnDestroy` runs only after an `OnCreate`. A template's own components get no hooks, so a
/// constructor does no more than set defaults.
class Component : public Entity {
public:
    static void Describe(Schema<Component>&) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void PhysicsUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    /// A clip or a tween wrote to a declared field.
    virtual void OnFieldAnimated() {}
    /// Asked by the packer of each component in content: throws a `ContentError` for what cannot work.
    virtual void Validate() const {}

    Ref<Object> GetObject() const;
    Ref<Transform> GetTransform() const;
    const ComponentType& Type() const { return *type; }
    std::string Path() const override;
    const std::string& Name() const;

    /// In content: `enabled: false` among the fields.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
    bool Running() const { return running; }

    // As on `Object`.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Runs the routine up to its first wait. It ends with the object's deactivation; disabling the component
    /// does not end it. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls after so much game time, in the next step at the earliest, also when the object is inactive by then;
    /// never once the component is destroyed.
    void CallLater(float seconds, std::function<void()> call);
    void CancelCalls();

private:
    friend class Object;
    friend class World;
    friend class Lifecycle;
    friend class TemplateReader;
    friend class Transform;

    Object* object = nullptr;
    const ComponentType* type = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    bool hasRoutines = false;
};

}  // namespace engine

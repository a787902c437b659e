#pragma once

#include "engine/scene/object.h"

/// A component of which there is one: found in the loaded scenes, or made on an object named "_" and the class.
/// A later duplicate destroys its own object.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (!Instance_noneCreate()) {
            _instance = engine::Object::Create("_" + engine::TypeName(typeid(T)))->template AddComponent<T>();
        }
        return _instance;
    }
    static engine::Ref<T> Instance_noneCreate() {
        if (!_instance) _instance = engine::FindComponent<T>();
        return _instance;
    }

    void OnCreate() override {
        if (_instance && _instance.Get() != this) return engine::DestroyNow(GetObject());
        _instance = static_cast<T*>(this);
        OnAwake();
    }

protected:
    virtual void OnAwake() {}

    /// For those that must last the whole run.
    void HangUnderGlobal() {
        if (const auto global = engine::FindWithTag("Global")) GetTransform()->SetParent(global->GetTransform());
    }

private:
    static inline engine::Ref<T> _instance;
};

/// A component that is the instance from its creation to its destruction, and is never made on demand.
template <class T>
class VolatileMonoSingleton : public engine::Component {
public:
    static engine::Ref<T> Instance_noneCreate() { return _instance; }

    void OnCreate() override {
        _instance = static_cast<T*>(this);
        OnAwaken();
    }
    void OnAppQuit() override { _is_quit = true; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance = nullptr;
        if (!_is_quit) OnDestroyed();
    }

protected:
    virtual void OnAwaken() {}
    /// Not called when the application quits.
    virtual void OnDestroyed() {}

private:
    static inline engine::Ref<T> _instance;
    bool _is_quit = false;
};

namespace kestrix {

/// A component made on first use, on an object of its own that goes with its scene.
template <class T, bool kSurvivesLoads = false>
class Singleton : public engine::Component {
public:
    static engine::Ref<T> instance() {
        if (!_instance) {
            const auto host = engine::Object::Create();
            if (kSurvivesLoads) host->SurviveLoads();
            _instance = host->template AddComponent<T>();
        }
        return _instance;
    }

private:
    static inline engine::Ref<T> _instance;
};

/// The same for the whole run.
template <class T>
using PersistentSingleton = Singleton<T, true>;

}  // namespace kestrix

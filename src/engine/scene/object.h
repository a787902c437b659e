#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/scene/transform.h"

namespace engine {

// A class overrides a hook unless the hook's name still finds the one of `Component`.
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;
template <class T>
concept InheritsPhysicsUpdate = std::same_as<decltype(&T::PhysicsUpdate), void (Component::*)()>;

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type{
        .name = TypeName(typeid(T)),
        .create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        .members = MembersOf<T>(),
        .updates = !InheritsUpdate<T>,
        .lateUpdates = !InheritsLateUpdate<T>,
        .physicsUpdates = !InheritsPhysicsUpdate<T>,
    };
    return type;
}

/// Lets content name these classes, without their namespaces.
template <class... Types>
void RegisterComponents() {
    (ComponentType::Register(ComponentTypeOf<Types>(), ComponentTypeOf<Types>().name), ...);
}

/// A node of a scene or of a template: a name, a transform and components.
class Object final : public Entity {
public:
    /// An empty, active object in the active scene, or under `parent`.
    static Ref<Object> Create(std::string name = "", Ref<Transform> parent = nullptr);
    /// The same with a `RectTransform`.
    static Ref<Object> CreateRect(std::string name = "", Ref<Transform> parent = nullptr);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// Empty unless set.
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value & 31; }
    std::string Path() const override;

    bool ActiveSelf() const { return activeSelf; }
    /// Never true in a template.
    bool ActiveInHierarchy() const { return active; }
    void SetActive(bool value);

    Ref<Transform> GetTransform() const { return transform; }
    bool IsTemplate() const;
    /// Empty in a template and for what survives loads.
    std::string SceneName() const;
    /// A top-level object and its children then outlast scene loads, until it gets a parent. Others ignore this.
    void SurviveLoads();

    template <class T>
    Ref<T> AddComponent() {
        Ref<T> added = static_cast<T*>(&Attach(ComponentTypeOf<T>()));
        Awaken(*added);
        return added;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return {found, component->Lifetime()};
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }
    /// Searches this object, active or not, and then its descendants, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> found = GetComponent<T>();
        for (const Transform* child : transform->ChildList()) {
            if (found) break;
            const Object& node = child->Node();
            if (includeInactive || node.activeSelf) found = node.GetComponentInChildren<T>(includeInactive);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (const Ref<Object>& node : Subtree(includeInactive)) node->AppendComponents(found);
        return found;
    }
    /// Searches this object and then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !transform->Parent() ? found : transform->Parent()->Node().GetComponentInParent<T>();
    }
    /// The transform comes first. Do not keep it across a call that may add or destroy a component.
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components; }
    /// This object and its descendants, depth first.
    std::vector<Ref<Object>> Subtree(bool includeInactive = true) const;

    /// Calls the declared method of that name on each component that has it. False when none has.
    bool Call(std::string_view method, const Value& argument = {});
    bool HasMethod(std::string_view method) const;
    /// Throws the error that `Call` would meet in a component whose method of that name cannot take the argument.
    void CheckCall(std::string_view method, const Value& argument) const;

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scenes;
    friend class Transform;
    friend class TemplateReader;
    friend class World;

    Component& Attach(const ComponentType& type);
    static void Awaken(Component& component);

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->Lifetime());
        }
    }

    std::string name;
    std::string tag;
    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    int layer = 0;
    /// Counts on a top-level object only.
    int scene = 0;
    std::size_t storeIndex = 0;
    bool activeSelf = true;
    bool active = false;
    bool dying = false;
};

/// Copies a template or a live object, with its descendants and the references among them. The copy keeps its name
/// and its local pose, and stands under `parent` or at the top of the active scene.
Ref<Object> Instantiate(Ref<Object> original, Ref<Transform> parent = nullptr);
/// The copy has this world pose before its first hook runs.
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr);
/// Copies the component's object and returns the copy's component.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(Ref<T> original, Placement... placement) {
    const Ref<Object> copy = Instantiate(original->GetObject(), placement...);
    return copy ? copy->GetComponent<T>() : nullptr;
}

/// Destroys at the end of the step, or so much game time later. An empty or dead handle is ignored.
void Destroy(Ref<Object> object, float delaySeconds = 0);
void Destroy(Ref<Component> component, float delaySeconds = 0);
void DestroyNow(Ref<Object> object);
void DestroyNow(Ref<Component> component);

/// Every active object of the loaded scenes, depth first. The look-ups below walk them all: not for every step.
std::vector<Ref<Object>> ActiveObjects();
/// By name, or by the end of its path ("Canvas/Title").
Ref<Object> FindObject(std::string_view path);
Ref<Object> FindWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& object : ActiveObjects()) {
        for (const Ref<T>& component : object->GetComponents<T>()) found.push_back(component);
    }
    return found;
}
template <class T>
Ref<T> FindComponent() {
    for (const Ref<Object>& object : ActiveObjects()) {
        if (const Ref<T> found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

inline Ref<Object> Component::GetObject() const {
    return object;
}
inline Ref<Transform> Component::GetTransform() const {
    return object->transform;
}
inline const std::string& Component::Name() const {
    return object->name;
}

template <class T>
Ref<T> Component::GetComponent() const {
    return object->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return object->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return object->GetComponentInParent<T>();
}

}  // namespace engine

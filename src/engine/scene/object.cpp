/*
 * Implements creating, copying, finding, calling and destroying objects on top of Lifecycle. A new
 * or copied object is first built outside any scene, then placed, and last refreshed, which is
 * when its hooks run. Destroy only queues an entity for the end of the step, while DestroyNow
 * kills it during the call.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/lifecycle.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// The starting node is added whatever its state; an inactive child is left out with its whole
// branch unless inactive ones are wanted.
void AppendSubtree(Object& object, bool includeInactive, std::vector<Ref<Object>>& nodes) {
    nodes.emplace_back(&object);
    for (const Transform* child : object.GetTransform()->ChildList()) {
        if (includeInactive || child->Node().ActiveSelf()) AppendSubtree(child->Node(), includeInactive, nodes);
    }
}

Ref<Object> Enter(Object& object, Ref<Transform> parent) {
    // Placing comes first, because the refresh takes the active state from the parent and hooks
    // may ask for it.
    Lifecycle::Place(object, parent.Get(), Lifecycle::ActiveScene());
    Lifecycle::Refresh({&object});
    return &object;
}

void DestroyLater(Ref<Entity> entity, float delaySeconds) {
    if (!entity) return;
    if (delaySeconds <= 0) return Lifecycle::KillAtStepEnd(entity);
    // Captures a handle rather than a reference, and even then only queues the entity, so that it
    // too dies at a step's end.
    Scheduler::CallLater(*entity, delaySeconds, [entity] { Lifecycle::KillAtStepEnd(entity); });
}

template <class Test>
Ref<Object> FindActive(Test test) {
    const std::vector<Ref<Object>> objects = ActiveObjects();
    const auto found = std::ranges::find_if(objects, test);
    return found == objects.end() ? nullptr : *found;
}

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Transform> parent) {
    return Enter(Lifecycle::Make(std::move(name), ComponentTypeOf<Transform>()), parent);
}

Ref<Object> Object::CreateRect(std::string name, Ref<Transform> parent) {
    return Enter(Lifecycle::Make(std::move(name), ComponentTypeOf<RectTransform>()), parent);
}

std::string Object::Path() const {
    const Ref<Transform> parent = transform->Parent();
    // Climbs to the top, so "Title" under "Canvas" gives "Canvas/Title".
    return parent ? parent->Path() + '/' + name : name;
}

void Object::SetActive(bool value) {
    // On a dead object only the flag changes. In a template the refresh finds every node inactive
    // before and after, so no hook runs.
    if (std::exchange(activeSelf, value) != value && Alive()) Lifecycle::Refresh({this});
}

bool Object::IsTemplate() const {
    return Lifecycle::SceneOf(*this) == Lifecycle::kTemplateScene;
}

std::string Object::SceneName() const {
    return Scenes::NameOf(Lifecycle::SceneOf(*this));
}

void Object::SurviveLoads() {
    // The object stays among the roots, as only its scene value changes. A child is passed over
    // because the scene of its topmost ancestor is what counts.
    if (!transform->Parent() && !IsTemplate()) scene = Lifecycle::kSurvivingScene;
}

std::vector<Ref<Object>> Object::Subtree(bool includeInactive) const {
    std::vector<Ref<Object>> nodes;
    AppendSubtree(transform->Node(), includeInactive, nodes);
    return nodes;
}

bool Object::Call(std::string_view method, const Value& argument) {
    bool called = false;
    // Walks a list of handles instead of the components themselves, since a called method may add
    // or destroy siblings. One added meanwhile is not called, and one destroyed is skipped.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        const MethodInfo* found = component ? component->Type().members.FindMethod(method) : nullptr;
        if (!found) continue;
        called = true;
        Guarded(component.Get(), [&] { found->call(*component, argument); });
    }
    return called;
}

bool Object::HasMethod(std::string_view method) const {
    return std::ranges::any_of(components,
                               [&](const auto& component) { return component->Type().members.FindMethod(method); });
}

void Object::CheckCall(std::string_view method, const Value& argument) const {
    for (const auto& component : components) {
        if (const MethodInfo* found = component->Type().members.FindMethod(method)) found->check(argument);
    }
}

Component& Object::Attach(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create());
    // Set only after the constructor has returned, so a constructor cannot reach its object or
    // type. No hook runs here; callers refresh later, once the component is ready.
    component.object = this;
    component.type = &type;
    return component;
}

void Object::Awaken(Component& component) {
    // Stands here because AddComponent is a template in the header, which lifecycle.h itself
    // includes.
    Lifecycle::Refresh(component);
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Transform> parent) {
    return Enter(Lifecycle::Clone(*original), parent);
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Transform> parent) {
    const Ref<Object> copy = &Lifecycle::Clone(*original);
    Lifecycle::Place(*copy, parent.Get(), Lifecycle::ActiveScene());
    // Comes after Place, as a world pose can only be set once the parent is known.
    copy->GetTransform()->SetPosition(position);
    copy->GetTransform()->SetRotation(rotation);
    Lifecycle::Refresh({copy});
    return copy;
}

void Destroy(Ref<Object> object, float delaySeconds) {
    DestroyLater(object, delaySeconds);
}
void Destroy(Ref<Component> component, float delaySeconds) {
    DestroyLater(component, delaySeconds);
}

void DestroyNow(Ref<Object> object) {
    // A template is shared by all who load it.
    if (object && !object->IsTemplate()) Lifecycle::Kill({object});
}

void DestroyNow(Ref<Component> component) {
    if (component) Lifecycle::Kill(*component);
}

std::vector<Ref<Object>> ActiveObjects() {
    std::vector<Ref<Object>> objects;
    for (Object* root : Lifecycle::Roots()) {
        // Checked here because AppendSubtree would add an inactive root without asking.
        if (root->ActiveInHierarchy()) AppendSubtree(*root, false, objects);
    }
    return objects;
}

Ref<Object> FindObject(std::string_view path) {
    return FindActive([&](const Ref<Object>& object) { return object->GetTransform()->PathEndsWith(path); });
}

Ref<Object> FindWithTag(std::string_view tag) {
    return FindActive([&](const Ref<Object>& object) { return object->Tag() == tag; });
}

}  // namespace engine

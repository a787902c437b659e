/*
 * Owns the objects and drives their components from creation through enabling, starting and
 * updating to destruction. A tree is made or cloned, then placed, then refreshed; the refresh
 * settles the active states of the whole tree before the first hook runs. Components that begin to
 * run wait in a queue until the next phase starts them and enters them in the update lists.
 * Killing runs the last hooks at once, but the memory stays until Sweep. Since a hook may destroy
 * or switch anything, work that spans hooks holds handles and checks them again.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/scene/active_list.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

struct Store {
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Object*> roots;

    // May hold entries that have died, stopped or already started since; RunStarts skips those.
    std::vector<Ref<Component>> toStart;
    ActiveList<Component> updating, lateUpdating, physicsUpdating;

    std::vector<Ref<Entity>> doomed;
    // What died keeps its memory here, as one of its own hooks may still be on the call stack.
    std::vector<std::unique_ptr<Entity>> graveyard;

    // Holds entries only while a clone is under way; twinSlots notes which ones to reset, so the
    // cleanup costs as much as the tree, not the table.
    Twins twins;
    std::vector<std::uint32_t> twinSlots;
};

/// Never destroyed: cached templates still let go of their trees while the process exits.
Store& TheStore() {
    static auto& store = *new Store;
    return store;
}

template <class Change>
void ForUpdateLists(const Component& component, Change change) {
    if (component.Type().updates) change(TheStore().updating);
    if (component.Type().lateUpdates) change(TheStore().lateUpdating);
    if (component.Type().physicsUpdates) change(TheStore().physicsUpdating);
}

void RunHook(Component& component, void (Component::*hook)()) {
    // The call through a member pointer is still virtual, so the derived class's hook runs.
    Guarded(&component, [&] { (component.*hook)(); });
}

void RunPhase(ActiveList<Component>& list, void (Component::*hook)()) {
    // Comes before every phase, so a component enabled during one phase gets its Start before the
    // hooks of the next.
    Lifecycle::RunStarts();
    list.ForEach([hook](Component& component) { RunHook(component, hook); });
}

void PairTwins(const Entity& original, Entity& copy) {
    Store& store = TheStore();
    const std::uint32_t slot = original.Lifetime().slot;
    // Slot 9 in a table of 4 grows it to 10.
    if (slot >= store.twins.size()) store.twins.resize(slot + 1);
    store.twins[slot] = &copy;
    store.twinSlots.push_back(slot);
}

}  // namespace

Object& Lifecycle::Make(std::string name, const ComponentType& transformType) {
    auto& objects = TheStore().objects;
    Object& object = *objects.emplace_back(std::make_unique<Object>());
    object.storeIndex = objects.size() - 1;
    object.name = std::move(name);
    object.scene = kTemplateScene;
    object.components.reserve(3);
    // The transform is attached first and so leads the component list. The cast needs
    // transformType to create a Transform or a class derived from it.
    object.transform = static_cast<Transform*>(&object.Attach(transformType));
    return object;
}

// Works in two passes: a field may refer to any entity of the tree, even a later one, so all
// copies must exist and be paired before the first field is copied.
Object& Lifecycle::Clone(const Object& original) {
    Object& copy = CloneNodes(original, nullptr);
    CopyFields(original);
    Store& store = TheStore();
    // A leftover entry would make a later clone take a reference to this original for one within
    // its own tree.
    for (const std::uint32_t slot : store.twinSlots) store.twins[slot] = nullptr;
    store.twinSlots.clear();
    return copy;
}

Object& Lifecycle::CloneNodes(const Object& original, Transform* parent) {
    Object& copy = Make(original.name, original.transform->Type());
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.transform->CopyPose(*original.transform);
    copy.transform->Link(parent);
    PairTwins(original, copy);

    for (const auto& component : original.components) {
        // Make has already given the copy its transform, so that one is paired instead of attached
        // a second time.
        Component& twin = component.get() == original.transform ? *copy.transform : copy.Attach(component->Type());
        twin.enabled = component->enabled;
        PairTwins(*component, twin);
    }
    copy.transform->children.reserve(original.transform->children.size());
    for (const Transform* child : original.transform->children) CloneNodes(child->Node(), copy.transform);
    return copy;
}

void Lifecycle::CopyFields(const Object& original) {
    const Twins& twins = TheStore().twins;
    for (const auto& component : original.components) {
        component->Type().members.Copy(static_cast<Component*>(twins[component->Lifetime().slot]), component.get(),
                                       twins);
    }
    for (const Transform* child : original.transform->children) CopyFields(child->Node());
}

void Lifecycle::Place(Object& object, Transform* parent, int scene) {
    auto& roots = TheStore().roots;
    // Must run before the scene and parent are overwritten, as the old values tell whether the
    // object is among the roots. A freshly made object is not, because it starts in the template
    // scene.
    if (!object.transform->parent && object.scene != kTemplateScene) std::erase(roots, &object);
    object.scene = scene;
    if (!parent && scene != kTemplateScene) roots.push_back(&object);
    object.transform->Link(parent);
    object.transform->OnParentChanged();
}

int Lifecycle::SceneOf(const Object& object) {
    const Transform* top = object.transform;
    while (top->parent) top = top->parent;
    return top->Node().scene;
}

int Lifecycle::ActiveScene() {
    return Scenes::ActiveId();
}

const std::vector<Object*>& Lifecycle::Roots() {
    return TheStore().roots;
}

int Lifecycle::CountObjects() {
    return static_cast<int>(
        std::ranges::count_if(TheStore().objects, [](const auto& object) { return !object->IsTemplate(); }));
}

void Lifecycle::Propagate(Object& object, bool parentActive, std::vector<Ref<Component>>& affected) {
    const bool active = parentActive && object.activeSelf && !object.dying;
    // An unchanged node ends the descent: what lies below depends on it only through this state.
    // Switching off a child of an inactive parent therefore touches nothing.
    if (active == object.active) return;
    object.active = active;
    for (const auto& component : object.components) {
        // Parents are listed before their children, and so their hooks run first. The transform is
        // left out and gets no hooks from here.
        if (component.get() != object.transform) affected.emplace_back(component.get());
        if (!active) component->StopAllRoutines();
    }
    for (Transform* child : object.transform->children) Propagate(child->Node(), active, affected);
}

void Lifecycle::Refresh(const std::vector<Ref<Object>>& trees) {
    std::vector<Ref<Component>> affected;
    for (const Ref<Object>& tree : trees) {
        const Transform* parent = tree->transform->parent;
        // A top-level object has no parent to ask, so it counts as under an active one unless it
        // belongs to a template.
        Propagate(*tree, parent ? parent->Node().active : tree->scene != kTemplateScene, affected);
    }
    // Any hook may destroy or switch any of them, so each is looked at afresh.
    for (const Ref<Component>& component : affected) {
        if (component) Create(*component);
    }
    for (const Ref<Component>& component : affected) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::Create(Component& component) {
    if (component.created || component.dying || !component.object->active) return;
    // Set before the hook, so that an OnCreate that switches its own component does not run a
    // second time.
    component.created = true;
    RunHook(component, &Component::OnCreate);
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    const bool running = component.enabled && component.object->active && !component.dying;
    if (running == component.running) return;
    // Stored before the hook runs, so a nested refresh compares with the new state and does not
    // repeat this change.
    component.running = running;

    // Only a started component is in the update lists. One that stops before its Start needs no
    // removal, since RunStarts passes over it; if it is enabled again, it is queued twice and the
    // second entry is skipped.
    if (component.started) {
        ForUpdateLists(component, [&](auto& list) { running ? list.Add(&component) : list.Remove(&component); });
    } else if (running) {
        TheStore().toStart.emplace_back(&component);
    }
    RunHook(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::RunStarts() {
    while (!TheStore().toStart.empty()) {
        // Takes the whole batch out first, because a Start may queue more components while this
        // loop runs; the outer loop then picks those up.
        for (const Ref<Component>& component : std::exchange(TheStore().toStart, {})) {
            if (!component || !component->running || component->started) continue;
            // Marked and listed before Start runs, so that a Start which disables its own
            // component gets it removed from the lists again.
            component->started = true;
            ForUpdateLists(*component, [&](auto& list) { list.Add(component.Get()); });
            RunHook(*component, &Component::Start);
        }
    }
}

void Lifecycle::RunUpdates() {
    RunPhase(TheStore().updating, &Component::Update);
}
void Lifecycle::RunLateUpdates() {
    RunPhase(TheStore().lateUpdating, &Component::LateUpdate);
}
void Lifecycle::RunPhysicsUpdates() {
    RunPhase(TheStore().physicsUpdating, &Component::PhysicsUpdate);
}

void Lifecycle::Kill(const std::vector<Ref<Object>>& trees) {
    std::vector<Ref<Object>> dying;
    for (const Ref<Object>& tree : trees) {
        if (!tree || tree->dying) continue;
        // Propagate reads this mark, so the refresh below turns the whole tree inactive and runs
        // its OnDisable hooks. It also drops a tree that is named twice.
        tree->dying = true;
        dying.push_back(tree);
    }
    Refresh(dying);

    std::vector<Ref<Component>> components;
    for (const Ref<Object>& tree : dying) {
        // An OnDisable may have destroyed a tree above this one, and this one with it.
        if (!tree) continue;
        for (const Ref<Object>& node : tree->Subtree()) {
            for (const auto& component : node->components) {
                // Components that never had an OnCreate get no OnDestroy. The handles are gathered
                // up front because the hooks may change the trees.
                if (component->created) components.emplace_back(component.get());
            }
        }
    }
    for (const Ref<Component>& component : components) {
        if (component) RunDestroyHook(*component);
    }

    for (const Ref<Object>& tree : dying) {
        if (!tree) continue;
        // Takes the tree out of its parent's children or the roots, so that neither keeps a
        // pointer to it.
        Place(*tree, nullptr, kTemplateScene);
        Bury(*tree);
    }
}

void Lifecycle::RunDestroyHook(Component& component) {
    // The mark stops a second run when OnDestroy asks for the same destruction, and makes the
    // refresh below run OnDisable if the component is still running.
    if (std::exchange(component.dying, true)) return;
    component.StopAllRoutines();
    Refresh(component);
    if (component.created) RunHook(component, &Component::OnDestroy);
}

void Lifecycle::Bury(Object& object) {
    for (Transform* child : object.transform->children) Bury(child->Node());
    for (const auto& component : object.components) component->EndLife();
    object.EndLife();

    auto& objects = TheStore().objects;
    // The last object takes over the freed place, which avoids shifting the rest. With 5 objects
    // and index 1, object 4 moves to 1 and the buried one leaves from the end.
    objects.back()->storeIndex = object.storeIndex;
    std::swap(objects[object.storeIndex], objects.back());
    TheStore().graveyard.push_back(std::move(objects.back()));
    objects.pop_back();
}

void Lifecycle::Kill(Component& component) {
    if (component.dying || &component == component.object->transform) return;
    RunDestroyHook(component);
    // OnDestroy may have destroyed the whole object, in which case Bury has already dealt with
    // this component.
    if (!component.Alive()) return;
    component.EndLife();

    auto& siblings = component.object->components;
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    TheStore().graveyard.push_back(std::move(*owner));
    siblings.erase(owner);
}

void Lifecycle::KillAtStepEnd(Ref<Entity> entity) {
    TheStore().doomed.push_back(entity);
}

// Both loops repeat until nothing is left, since hooks can doom more entities and destructors can
// let go of more.
void Lifecycle::Sweep() {
    Store& store = TheStore();
    while (!store.doomed.empty()) {
        for (const Ref<Entity>& entity : std::exchange(store.doomed, {})) {
            // An entity is either an object or a component, so at most one of these two calls acts
            // on it.
            DestroyNow(entity.As<Object>());
            DestroyNow(entity.As<Component>());
        }
    }
    // Routines go first: their locals may still point into what died.
    Scheduler::Sweep();
    while (!store.graveyard.empty()) std::exchange(store.graveyard, {});
}

}  // namespace engine

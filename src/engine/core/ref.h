#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

/// Names one life of an entity. Slot 0 is never alive.
struct Life {
    std::uint32_t slot = 0, generation = 0;

    bool Alive() const { return slot != 0 && generations[slot] == generation; }
    bool operator==(const Life&) const = default;

    static inline const std::uint32_t* generations = nullptr;
};

/// The base of what a `Ref` can point at: objects and components. Main thread only.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Unique in the run, rising in order of creation.
    int InstanceId() const { return instanceId; }
    Life Lifetime() const { return life; }
    /// False once destroyed. The memory lasts until the step ends, so a running method may still ask.
    bool Alive() const { return life.Alive(); }
    /// Where it stands, for messages: "Canvas/Panel/Close".
    virtual std::string Path() const = 0;

protected:
    /// Makes every handle test false.
    void EndLife();

private:
    Life life;
    int instanceId;
};

[[noreturn]] void ThrowDeadRef(bool wasSet);

/// A weak, checked handle. It tests false when empty or once its target is destroyed; using it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<Entity> U>
    requires std::convertible_to<U*, T*> Ref(U* entity) : target(entity), life(entity ? entity->Lifetime() : Life{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), life(other.Lifetime()) {}
    /// For an interface that the entity of that life implements.
    Ref(T* part, Life life) : target(part), life(part ? life : Life{}) {}

    explicit operator bool() const { return life.Alive(); }
    /// Null when empty or dead.
    T* Get() const { return life.Alive() ? target : nullptr; }
    T* operator->() const {
        if (!life.Alive()) ThrowDeadRef(life.slot != 0);
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), life};
    }
    Life Lifetime() const { return life; }

    /// Dead handles equal each other and the empty one.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Life life;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

/// Logs the exception being handled as an error, with the path of `where` when given.
void LogCurrentException(const Entity* where);

/// Runs game code from the loop: what it throws is logged and goes no further. False when it threw.
template <class Work>
bool Guarded(const Entity* where, Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        LogCurrentException(where);
        return false;
    }
}

}  // namespace engine

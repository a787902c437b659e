#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Entity;
class Object;
class Value;

/// Where authored references are looked up: the node being read, within its template.
struct Scope {
    const Object* node = nullptr;
};

/// During a clone: the copy of an entity of the original tree, by its life's slot.
using Twins = std::vector<Entity*>;

/// What can be done with a field of one type.
struct FieldOps {
    void (*read)(void* field, const Value& value, const Scope& scope);
    void (*copy)(void* to, const void* from, const Twins& twins);
    Value (*show)(const void* field);
    /// How many floats a clip animates it by (a flag, number, vector or colour); 0 for other types.
    int channels;
    void (*get)(const void* field, float* out);
    void (*set)(void* field, const float* in);
};

struct FieldInfo {
    /// `owner` is the `Component*` of a component, else the address of the struct.
    void* In(void* owner) const { return locate(owner, member); }
    const void* In(const void* owner) const { return locate(const_cast<void*>(owner), member); }

    std::string_view name;
    const FieldOps* ops;
    void* (*locate)(void* owner, std::ptrdiff_t member);
    std::ptrdiff_t member;
};

struct MethodInfo {
    std::string_view name;
    /// A method without a parameter ignores the argument; a null argument gives an empty text or 0.
    std::function<void(Component&, const Value& argument)> call;
    /// Throws, as `call` would, for an argument that the parameter cannot take.
    std::function<void(const Value& argument)> check;
};

/// What a class declares in its `Describe`.
struct Members {
    /// Null when there is none of that name.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// Sets the fields that a map names; fails on a name that is none.
    void Read(void* owner, const Value& fields, const Scope& scope) const;
    void Copy(void* to, const void* from, const Twins& twins) const;
    Value Show(const void* owner) const;

    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

/// A class of component, as templates and the loop know it.
struct ComponentType {
    /// Null for a name that was not registered.
    static const ComponentType* Find(std::string_view name);
    static void Register(const ComponentType& type, std::string_view name);

    std::string name;
    std::unique_ptr<Component> (*create)();
    Members members;
    bool updates, lateUpdates, physicsUpdates;
};

}  // namespace engine

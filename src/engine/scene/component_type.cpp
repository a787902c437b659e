/*
 * Keeps the registry of component classes by name, and reads, copies and shows the fields a class
 * declares. Fields are reached through untyped addresses, so an owner must be of the very class
 * that the members describe.
 */
#include "engine/scene/component_type.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/value.h"

namespace engine {
namespace {

// The transparent comparison lets Find search by a string_view without building a string.
std::map<std::string, const ComponentType*, std::less<>> registered;

template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Info::name);
    // The result points into the vector, so it holds only while that list is left unchanged.
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

const FieldInfo* Members::FindField(std::string_view name) const {
    return FindNamed(fields, name);
}
const MethodInfo* Members::FindMethod(std::string_view name) const {
    return FindNamed(methods, name);
}

void Members::Read(void* owner, const Value& values, const Scope& scope) const {
    for (const Value& value : values.AsMap()) {
        const FieldInfo* field = FindField(value.Key());
        if (!field) {
            std::string known;
            // The message lists every declared name, so that a misspelt field can be put right
            // from the error alone.
            for (const FieldInfo& other : fields) known.append(" ").append(other.name);
            value.Fail("unknown field \"" + value.Key() + "\"; there are:" + known);
        }
        field->ops->read(field->In(owner), value, scope);
    }
}

void Members::Copy(void* to, const void* from, const Twins& twins) const {
    for (const FieldInfo& field : fields) field.ops->copy(field.In(to), field.In(from), twins);
}

Value Members::Show(const void* owner) const {
    Value shown = Value::Map();
    for (const FieldInfo& field : fields) shown.Set(std::string(field.name), field.ops->show(field.In(owner)));
    return shown;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = registered.find(name);
    return found == registered.end() ? nullptr : found->second;
}

void ComponentType::Register(const ComponentType& type, std::string_view name) {
    // An existing entry stays as it is, so registering the same type again passes, while a second
    // type under that name has another address and throws.
    if (registered.emplace(name, &type).first->second != &type) {
        throw std::logic_error("two component classes are named " + std::string(name));
    }
}

}  // namespace engine

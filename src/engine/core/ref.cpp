/*
 * Keeps the table of slots that tells live entities from dead ones, and words the errors about
 * them. An entity takes a slot and its current generation; ending its life raises the generation,
 * so older handles no longer match. The first entity gets slot 1, generation 1; after its death
 * the next gets slot 1, generation 2.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> vacant;
    int lastInstanceId = 0;
};

/// Never destroyed: static handles are still tested while the process exits.
Slots& TheSlots() {
    static auto& slots = *new Slots;
    return slots;
}

}  // namespace

Entity::Entity() {
    Slots& slots = TheSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may move its storage, so the pointer that handles read through is
        // refreshed.
        Life::generations = slots.generations.data();
    }
    life = {slots.vacant.back(), slots.generations[slots.vacant.back()]};
    slots.vacant.pop_back();
    instanceId = ++slots.lastInstanceId;
}

Entity::~Entity() {
    EndLife();
}

void Entity::EndLife() {
    // The destructor calls this again after an early end; a second pass would hand the same slot
    // to two entities.
    if (!Alive()) return;
    ++TheSlots().generations[life.slot];
    TheSlots().vacant.push_back(life.slot);
}

void ThrowDeadRef(bool wasSet) {
    throw std::logic_error(wasSet ? "used a handle whose target was destroyed" : "used an empty handle");
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searches back from the first '<', so "engine::Ref<engine::Entity>" gives
    // "Ref<engine::Entity>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void LogCurrentException(const Entity* where) {
    const std::string place = where ? fmt::format("{} ({}): ", where->Path(), TypeName(typeid(*where))) : "";
    try {
        // Rethrows the current exception to learn its type, so this must run inside a handler;
        // elsewhere it ends the process.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}{}", place, error.what());
    } catch (...) {
        Log::Error("{}unknown exception", place);
    }
}

}  // namespace engine

/*
 * Maps names to one shared instance of each behaviour, owned by the map.
 */
#include "engine/animation/state_behaviour.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, std::unique_ptr<StateBehaviour>, std::less<>> behaviours;

}  // namespace

const StateBehaviour* StateBehaviour::Find(std::string_view name) {
    const auto found = behaviours.find(name);
    return found == behaviours.end() ? nullptr : found->second.get();
}

void StateBehaviour::Register(std::string name, std::unique_ptr<StateBehaviour> behaviour) {
    // The first registration of a name stands, so pointers from `Find` stay valid.
    behaviours.try_emplace(std::move(name), std::move(behaviour));
}

}  // namespace engine

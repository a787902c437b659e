#pragma once

#include <span>

#include "data/profile/player_proxy.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

/// Shows a won level's number and the stars of its medal on a result, as its settlement lit them, so that the result
/// reads as the settlement's sequel. Either part may be missing from a template.
void ShowMedal(const engine::Ref<engine::Text>& number, std::span<const engine::Ref<engine::Object>> stars, int level,
               ShootPhase phase);

#pragma once

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine

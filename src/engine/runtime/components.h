#pragma once

namespace engine {

/// Lets content name the components of every engine library.
void RegisterEngineComponents();

}  // namespace engine

#pragma once

namespace engine {

void RegisterUiComponents();

}  // namespace engine

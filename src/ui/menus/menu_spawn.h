#pragma once

#include <string_view>

#include "engine/scene/component.h"

/// Whether the package holds a screen's template.
bool ScreenExists(std::string_view path);

/// The same, but a template that the package lacks is also warned of, once a path.
bool CanOpenScreen(std::string_view path);

/// An instance of a screen's template under `parent`. A template that the package lacks gives an empty handle and a
/// warning, once a path, so that the button that asked for it does nothing rather than leave a blank screen.
engine::Ref<engine::Object> SpawnScreen(std::string_view path, engine::Ref<engine::Transform> parent = nullptr);

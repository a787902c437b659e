#pragma once

#include <memory>
#include <string>

#include "engine/scene/routine.h"

namespace engine {
class Material;
}

/// Makes the texture of that name below "ScenesTextures/" the material's main one. A missing texture is logged, and
/// the material keeps what it has.
engine::Routine LoadSceneTexture(std::string name, std::shared_ptr<engine::Material> material);

#pragma once

namespace packer {

class Build;

/// Makes of content/models/X/Y.glb the template "Models/X/Y", and its meshes and clips "Models/X/Y/<name>".
void PackModels(Build& build);

/// Makes of content/textures/X.png the texture "X". Those under "Particles/" neither tile nor have mipmaps.
void PackTextures(Build& build);

/// Makes of each entry of content/shaders/shaders.yaml the shader of that name.
void PackShaders(Build& build);

}  // namespace packer

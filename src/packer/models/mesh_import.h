#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace packer {

class GltfFile;

struct ImportedMesh {
    engine::MeshData data;
    /// The glTF name of each part's material. "Lit" comes first: a renderer's first material is the one the game edits.
    std::vector<std::string> materials;
};

/// `skin` is -1 for a rigid mesh.
ImportedMesh ImportMesh(const GltfFile& file, int mesh, int skin);

}  // namespace packer

/*
 * Lists the pack functions that Compile runs, each with a list of source folders, and names the
 * asset types that the checker loads by themselves.
 */
#include "packer/program/pipelines.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/material.h"
#include "packer/bundles.h"
#include "packer/check/checker.h"
#include "packer/documents.h"
#include "packer/models/pack_models.h"
#include "packer/sounds/pack_sounds.h"
#include "packer/sprites/sprites.h"
#include "packer/tables/tables.h"

namespace packer {

// Pack hands this list to Compile, so a new pack function needs an entry here to take part.
std::vector<Pipeline> Pipelines() {
    return {
        Pipeline{PackDocuments, {}},
        Pipeline{PackBundles, {"data/loading"}},
        Pipeline{PackModels, {"packer/models", "engine/render"}},
        Pipeline{PackShaders, {"packer/models"}},
        Pipeline{PackTextures, {"packer/models", "engine/render"}},
        Pipeline{PackSounds, {"packer/sounds"}},
        Pipeline{PackTables, {"packer/tables", "data", "data/records"}},
        Pipeline{PackSprites, {"packer/sprites", "engine/render"}},
    };
}

// Check calls this before it loads the trees, and a finding from either step keeps the rules from
// running.
void LoadAssets(Checker& checker) {
    checker.LoadAll<engine::Material>("materials");
    checker.LoadAll<engine::AnimationClip>("clips");
    checker.LoadAll<engine::AnimatorController>("animators");
}

}  // namespace packer

#pragma once

#include <memory>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/texture.h"

namespace engine {

/// A driver compiles for each combination of shader and state when it first meets it, which takes longer than a frame.
/// The rehearsal shows it the usual ones, one a frame and out of sight, so that the first shot does not stall.
class Rehearsal {
public:
    Rehearsal();

    /// Replaces `frame` with one pass of one triangle. False while the game is still starting, and once all
    /// have been shown.
    bool Next(Frame& frame);

private:
    Texture glyphs{{.width = 8, .height = 8, .format = TextureFormat::Alpha}};
    // A software driver also tells sides that are a power of two from those that are not.
    Texture wideAtlas{{.width = 8, .height = 6, .mipmaps = true}};
    Texture oddAtlas{{.width = 6, .height = 6, .mipmaps = true}};
    Texture tiles{{.width = 8, .height = 8, .repeat = true, .mipmaps = true}};
    int framesWaited = 0;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<DrawState> remaining;
};

}  // namespace engine

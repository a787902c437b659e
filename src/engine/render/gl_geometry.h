#pragma once

#include "engine/render/frame.h"
#include "engine/render/gl_objects.h"

namespace engine {

/// The vertex and index buffers: those of the meshes, and those that are filled anew for each frame.
class GlGeometry {
public:
    GlGeometry();
    GlGeometry(const GlGeometry&) = delete;
    GlGeometry& operator=(const GlGeometry&) = delete;
    ~GlGeometry();

    void Upload(const Frame& frame);
    void Draw(const DrawCall& call) const;

private:
    GLuint solidArray = 0;
    GLuint solidBuffer = 0;
    GLuint flatArray = 0;
    GLuint flatBuffer = 0;
    GLuint indexBuffer = 0;
};

}  // namespace engine

#pragma once

#include "engine/render/gl_objects.h"

namespace engine {

/// Smooths the stairs along the edges of solid things in a finished picture. On a software driver that costs a
/// fraction of multisampling, which tests, writes and blends every pixel four times.
///
/// It looks for a step in colour across each pixel, follows the edge both ways to its ends, and blends the pixel with
/// its neighbour across the edge by how far it stands from the nearer end: a long, shallow edge gets the gradient
/// that coverage would give it. Flat areas and gentle gradients come through unchanged.
class GlEdgeFilter {
public:
    GlEdgeFilter();
    GlEdgeFilter(const GlEdgeFilter&) = delete;
    GlEdgeFilter& operator=(const GlEdgeFilter&) = delete;
    ~GlEdgeFilter();

    /// Draws the smoothed texture over the whole of the framebuffer that is bound, which must be of its size and have
    /// a stencil buffer. It leaves the stencil test off and the stencil buffer changed, the depth buffer as it was.
    void Apply(GLuint texture) const;

private:
    GLuint copy = 0;
    GLuint smooth = 0;
};

}  // namespace engine

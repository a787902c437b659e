#pragma once

namespace engine {

class Camera;
class Texture;
struct Frame;
struct View;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Replaces `frame` with what the cameras, in order of depth, and then the overlay show now. It needs no GL context.
FrameStats BuildFrame(Frame& frame);

/// Adds what `camera` sees through `view` into `target` to `frame`, as it would draw it with its own view.
void AddCameraPass(Frame& frame, const Camera& camera, const View& view, const Texture& target);

/// What drawing would cost now.
FrameStats MeasureFrame();

}  // namespace engine

#pragma once

namespace engine {

struct Frame;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Replaces `frame` with what the cameras, in order of depth, and then the overlay show now. It needs no GL context.
FrameStats BuildFrame(Frame& frame);

/// What drawing would cost now.
FrameStats MeasureFrame();

}  // namespace engine

/*
 * Turns the scene into a Frame of plain data. BuildFrame empties the frame, takes the cameras in
 * draw order without those whose picture would be wiped, and adds one pass for each, then a last
 * one for the overlay. A pass goes into the frame before its PassBuilder is made, since the
 * builder gets nothing but the frame; it then takes triangles from the renderers and the triangle
 * sources until Finish. The overlay has no camera, so it takes only the sources.
 */
#include "engine/render/frame_builder.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/pass_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Without an environment the pass keeps the default Lighting. The lamp is added after that choice,
// since the assignment from GetLighting would overwrite it.
Pass PassOf(const Camera& camera, const View& view, const Texture* target) {
    Pass pass;
    pass.view = view;
    pass.target = target;
    if (const Ref<Environment> environment = camera.GetEnvironment()) pass.lighting = environment->GetLighting();
    Light::AddLamp(pass.lighting);

    // ClearMode::Sky asks for the background colour as well, so there is a defined picture even
    // where the environment has no sky. Any mode but Nothing clears the depth.
    const ClearMode clear = camera.Clear();
    if (clear != ClearMode::Sky) pass.lighting.sky = nullptr;
    if (clear == ClearMode::Sky || clear == ClearMode::Color) pass.clearColor = camera.Background();
    pass.clearDepth = clear != ClearMode::Nothing;
    return pass;
}

// A null camera stands for the overlay. The loop asks for the list and its size anew at each turn
// and holds no iterator, so a source that registers another while it collects does not upset it.
void CollectSources(const Camera* camera, PassBuilder& builder) {
    for (std::size_t i = 0; i < TriangleSources().size(); ++i) {
        builder.BeginGroup(0);
        Guarded(camera, [&] { TriangleSources()[i]->Collect(camera, builder); });
    }
}

void AddPass(Frame& frame, const Camera& camera, const View& view, const Texture* target) {
    frame.passes.push_back(PassOf(camera, view, target));
    PassBuilder builder(frame);
    Renderer::All().ForEach([&](const Renderer& renderer) {
        if (camera.Sees(renderer.GetObject()->Layer())) renderer.Submit(builder);
    });
    CollectSources(&camera, builder);
    builder.Finish();
}

// `pass` points into the frame's vector, so no other pass may be appended before the last line has
// run.
void AddOverlay(Frame& frame) {
    Pass& pass = frame.passes.emplace_back();
    pass.view = View::Flat(Screen::Size());
    PassBuilder builder(frame);
    CollectSources(nullptr, builder);
    builder.Finish();
    // This has to follow Finish, when the calls are complete. Without the depth test the overlay
    // covers the scene whatever depths the cameras left.
    for (DrawCall& call : pass.calls) call.state.depthTest = false;
}

/// Drops the cameras whose picture a later one would wipe.
void DropWipedCameras(std::vector<Ref<Camera>>& cameras) {
    // Walks from the last camera back. With four screen cameras that clear Color, Depth, Color and
    // Nothing, the fourth stays, the third stays and sets `wiped`, and the first two go. The walk
    // ends at the first camera with a target, so that one and all before it stay. The clear mode
    // is read before the entry is emptied, as the entry cannot be asked afterwards.
    bool wiped = false;
    for (std::size_t i = cameras.size(); i-- > 0 && !cameras[i]->Target();) {
        const ClearMode clear = cameras[i]->Clear();
        if (wiped) cameras[i] = nullptr;
        wiped = wiped || clear == ClearMode::Sky || clear == ClearMode::Color;
    }
    std::erase(cameras, nullptr);
}

}  // namespace

FrameStats BuildFrame(Frame& frame) {
    frame.Clear();
    std::vector<Ref<Camera>> cameras = Camera::InDrawOrder();
    DropWipedCameras(cameras);
    for (const Ref<Camera>& camera : cameras) AddPass(frame, *camera, camera->GetView(), camera->Target().get());
    AddOverlay(frame);

    FrameStats stats;
    for (const Pass& pass : frame.passes) {
        stats.drawCalls += static_cast<int>(pass.calls.size());
        for (const DrawCall& call : pass.calls) stats.triangles += static_cast<int>(call.indexCount / 3);
    }
    return stats;
}

// Appends to the frame without clearing it; after BuildFrame the new pass therefore stands behind
// the overlay's.
void AddCameraPass(Frame& frame, const Camera& camera, const View& view, const Texture& target) {
    AddPass(frame, camera, view, &target);
}

// Builds a whole frame, at the default `pixelScale`, and throws it away, so it costs as much as
// BuildFrame itself.
FrameStats MeasureFrame() {
    Frame frame;
    return BuildFrame(frame);
}

}  // namespace engine

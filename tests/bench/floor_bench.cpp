/*
 * Times about the simplest frame that still fills the picture: one clear and one textured draw
 * over all of it. The constructor builds the program, texture and vertex array once, and Draw sets
 * the state it needs and times a single frame. MeasureFloor repeats that in a window of its own,
 * while others can call Draw between their own frames in the same context. A GL context must be
 * current from the constructor to the destructor.
 */
#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/figures.h"
#include "engine/platform/window.h"

namespace bench {
namespace {

// There is no vertex buffer: the corners are picked by gl_VertexID, so a draw of exactly six
// vertices is expected. The corner (-1, -1) gets uv (0, 0) and (1, 1) gets (1, 1).
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    // Two triangles over the whole picture.
    const vec2 corners[6] = vec2[6](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(-1, 1));
    uv = corners[gl_VertexID] * 0.5 + 0.5;
    gl_Position = vec4(corners[gl_VertexID], 0.5, 1);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D image;
in vec2 uv;
out vec4 color;
void main() {
    color = texture(image, uv);
})";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // The message holds no compiler log; glGetShaderInfoLog would have to be asked here, while the
    // shader still exists.
    if (!compiled) throw std::runtime_error("the floor's shader does not compile");
    return shader;
}

}  // namespace

Floor::Floor(Size size) : size(size) {
    program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = Compile(kind, source);
        glAttachShader(program, shader);
        // It goes with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    constexpr int kSide = 256;
    std::vector<std::uint8_t> pixels(4 * kSide * kSide);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 % 251);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter reads mipmaps, and only level 0 is uploaded. Without this line
    // the texture would be incomplete and would not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // It stays empty. Binding it keeps attribute arrays that other drawing has enabled out of this
    // draw.
    glGenVertexArrays(1, &vertices);
}

Floor::~Floor() {
    glDeleteVertexArrays(1, &vertices);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
}

Cost Floor::Draw() const {
    // Whatever else draws in this context may have left any state; the depth test's function is the one it keeps.
    GLint depthFunction = GL_LESS;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
    // Finishes what was drawn before, so that its time does not fall into this measurement.
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.width, size.height);
    // The scissor test would also cut down the clear, not just the draw.
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST}) glDisable(capability);
    // glClear obeys the colour, depth and stencil masks, so all three are opened before it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vertices);
    const Cost cost = CostOf([] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        // GL calls may return before their work is done; waiting inside the timed part makes the
        // cost cover the drawing itself.
        glFinish();
    });
    glDepthFunc(static_cast<GLenum>(depthFunction));
    return cost;
}

double MeasureFloor(Size size) {
    constexpr int kWarmUp = 30;
    constexpr int kFrames = 301;
    // Declared before the floor, so that the context outlives the GL objects that the floor
    // deletes.
    const engine::Window window({.width = size.width, .height = size.height, .offscreen = true});
    const Floor floor(size);
    std::vector<Cost> frames;
    for (int frame = 0; frame < kWarmUp + kFrames; ++frame) {
        const Cost cost = floor.Draw();
        // The first 30 of 331 frames are dropped. The odd 301 that remain have a true middle, with
        // 150 on either side.
        if (frame >= kWarmUp) frames.push_back(cost);
    }
    return Percentile(frames, 50).wall;
}

}  // namespace bench

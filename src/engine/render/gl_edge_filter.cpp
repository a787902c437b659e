/*
 * Smooths a finished picture in two draws over the whole framebuffer. Both programs come from one
 * fragment source and differ by the SMOOTH define. The first copies every pixel that is no edge
 * and marks it in the stencil buffer; the second blends the pixels left unmarked. Since both
 * measure a pixel against its neighbours with the same code, they agree on what an edge is, and
 * together they write each pixel once.
 */
#include "engine/render/gl_edge_filter.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3). That one triangle contains the whole
// square from -1 to 1, so no vertex buffer is needed and no diagonal seam crosses the picture.
constexpr const char* kVertexShader = R"(#version 300 es
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

// A software driver runs every line of a shader for every pixel, whatever branch it takes; only a loop ends early, and
// only the stencil test spares whole blocks of pixels. So the first pass copies the pixels that are no edge and marks
// them, and the second, which does the work, runs where nothing was marked. Colours are compared whole rather than by
// brightness: red lines on a grey floor are as bright as the floor.
constexpr const char* kFragmentShader = R"(
precision highp float;
precision highp int;

uniform sampler2D picture;
out vec4 pixel;

// The least difference, summed over red, green and blue, between a pixel and a neighbour that makes an edge.
const float kLeastStep = 0.1;
// How far a pixel that differs from all four neighbours, as a thin line does, is blended into them.
const float kThinBlend = 0.5;
// Where the search along an edge looks for its ends, in pixels. A longer edge is taken to end just beyond.
const int kReach[3] = int[3](1, 3, 7);
const vec3 kSum = vec3(1.0);

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(picture, 0) - 1;
    vec3 c = texelFetch(picture, at, 0).rgb;
    vec3 n = texelFetch(picture, min(at + ivec2(0, 1), last), 0).rgb;
    vec3 s = texelFetch(picture, max(at - ivec2(0, 1), ivec2(0)), 0).rgb;
    vec3 e = texelFetch(picture, min(at + ivec2(1, 0), last), 0).rgb;
    vec3 w = texelFetch(picture, max(at - ivec2(1, 0), ivec2(0)), 0).rgb;
    float toN = dot(abs(n - c), kSum);
    float toS = dot(abs(s - c), kSum);
    float toE = dot(abs(e - c), kSum);
    float toW = dot(abs(w - c), kSum);
    float range = max(max(toN, toS), max(toE, toW));

#ifndef SMOOTH
    if (range >= kLeastStep) discard;
    pixel = vec4(c, 1.0);
#else
    // The step is between rows if the rows differ the more; the pixel blends with the neighbour across it.
    bool runsAcross = dot(abs(n + s - 2.0 * c), kSum) >= dot(abs(e + w - 2.0 * c), kSum);
    bool towardsBefore = runsAcross ? toS >= toN : toW >= toE;
    vec3 other = runsAcross ? (towardsBefore ? s : n) : (towardsBefore ? w : e);
    int side = towardsBefore ? -1 : 1;
    ivec2 across = runsAcross ? ivec2(0, side) : ivec2(side, 0);
    ivec2 along = runsAcross ? ivec2(1, 0) : ivec2(0, 1);
    // Measures a colour along the step: 0 is this pixel's, 1 the other side's.
    vec3 axis = (other - c) / max(dot(other - c, other - c), 1e-6);

    // Walk both ways along the seam. The edge ends where the seam's colour leaves the middle of the step: towards the
    // other side where this pixel's row gives way, towards this side where the other row does.
    int backDistance = kReach[2] + 1;
    int forthDistance = backDistance;
    bool backTurns = false;
    bool forthTurns = false;
    for (int i = 0; i < 3; ++i) {
        int d = kReach[i];
        if (backDistance > d) {
            ivec2 own = clamp(at - along * d, ivec2(0), last);
            float seam = dot(texelFetch(picture, own, 0).rgb + texelFetch(picture, clamp(own + across, ivec2(0), last), 0).rgb - 2.0 * c, axis) - 1.0;
            if (abs(seam) >= 0.5) {
                backDistance = d;
                backTurns = seam > 0.0;
            }
        }
        if (forthDistance > d) {
            ivec2 own = clamp(at + along * d, ivec2(0), last);
            float seam = dot(texelFetch(picture, own, 0).rgb + texelFetch(picture, clamp(own + across, ivec2(0), last), 0).rgb - 2.0 * c, axis) - 1.0;
            if (abs(seam) >= 0.5) {
                forthDistance = d;
                forthTurns = seam > 0.0;
            }
        }
        if (backDistance <= d && forthDistance <= d) break;
    }
    // Along a stair the pixels nearer the end where their row gives way take more of the other side, as coverage
    // would give them.
    bool turnsHere = backDistance < forthDistance ? backTurns : forthTurns;
    float nearest = float(min(backDistance, forthDistance));
    float shift = turnsHere ? 0.5 - nearest / float(backDistance + forthDistance) : 0.0;

    float standsOut = min(dot(abs(0.25 * (n + s + e + w) - c), kSum) / range, 1.0);
    standsOut = standsOut * standsOut * (3.0 - 2.0 * standsOut);
    shift = max(shift, standsOut * standsOut * kThinBlend);
    pixel = vec4(mix(c, other, shift), 1.0);
#endif
}
)";

// Compiling is not checked stage by stage: a stage that fails makes the link fail, and that is
// what is tested. The calls leave the new program current.
GLuint Link(const char* defines) {
    const GLuint program = glCreateProgram();
    // The version must be the very first line of a shader, so it is put in front here and the
    // defines follow it; kFragmentShader itself starts without one.
    const std::string fragment = std::string("#version 300 es\n") + defines + kFragmentShader;
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, std::pair{GL_FRAGMENT_SHADER, fragment.c_str()}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked for deletion here and goes when the program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> complaints{};
        glGetProgramInfoLog(program, complaints.size(), nullptr, complaints.data());
        // The program's name is lost once the exception leaves, so it has to be deleted first.
        glDeleteProgram(program);
        throw std::runtime_error(std::string("the edge filter does not compile: ") + complaints.data());
    }
    // glUniform1i writes to the current program, hence glUseProgram before it. The value stays
    // with the program, so Apply need only bind its texture to unit 0.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), 0);
    return program;
}

}  // namespace

// How much `smooth` blends: if a pixel's row gives way 1 pixel back and the other end is 7 forth,
// it takes 0.5 - 1 / 8 = 0.375 of its neighbour across the edge. If no end is found, both
// distances stay 8 and the edge adds nothing. A white pixel among four black ones stands out fully
// and takes kThinBlend, one half, so thin lines soften but do not vanish.
GlEdgeFilter::GlEdgeFilter() : copy(Link("")), smooth(Link("#define SMOOTH\n")) {}

GlEdgeFilter::~GlEdgeFilter() {
    glDeleteProgram(copy);
    glDeleteProgram(smooth);
}

// The texture must not be attached to the bound framebuffer, since reading what is being drawn to
// is undefined in GL. The scissor test has to be off before the clear below, which it would limit,
// and blending would mix the result with what the framebuffer held.
void GlEdgeFilter::Apply(GLuint texture) const {
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(capability);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(0);

    glEnable(GL_STENCIL_TEST);
    // The mask governs glClear too; with a narrower one left from earlier drawing, old marks would
    // survive the clear.
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Each pixel that the shader writes sets its stencil to 1. A discarded one never reaches the
    // stencil operation, so edges keep the 0 of the clear.
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glUseProgram(copy);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // Now only the zeros are drawn. GL_KEEP leaves the marks alone, and the test turns the other
    // pixels away, so that the costly shader need not run for them.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glUseProgram(smooth);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace engine

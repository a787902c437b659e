/*
 * Chooses, compiles and feeds the program for a draw call. Use gathers the defines that the call
 * and its material ask for and looks up the Variant for that source and those defines, compiling
 * it the first time. A new Variant lists its active uniforms and gives each a Feed, a function
 * that knows where its value comes from: the pass, the call, the engine or the material. From then
 * on each Use makes the program current and runs all its feeds.
 */
#include "engine/render/gl_programs.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/gl_textures.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

using Inputs = GlPrograms::Inputs;
using Feed = std::function<void(GLint location, const Inputs&)>;

// A uniform with this ending takes the numbers of the texture property it is named after.
constexpr std::string_view kTilingSuffix = "Tiling";

void Set(GLint location, Vec3 v, float w = 0) {
    glUniform4f(location, v.x, v.y, v.z, w);
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

Vec3 LinearRgb(Color color, float intensity = 1) {
    const auto linear = [](float channel) { return std::pow(std::max(channel, 0.0f), 2.2f); };
    return Vec3{linear(color.r), linear(color.g), linear(color.b)} * intensity;
}

// GL names columns first, so 4x3 is four columns of three floats. They are read straight out of
// the Affine from its first member on; the assertion guards against padding or a further member.
void SetMatrix(GLint location, const Affine& map) {
    static_assert(sizeof map == 12 * sizeof(float));
    glUniformMatrix4x3fv(location, 1, GL_FALSE, &map.x.x);
}

/// The uniforms that content/shaders/common.glsl declares.
const std::map<std::string_view, Feed> kEngineUniforms = {
    {"worldToClip", [](GLint at, const Inputs& in) { glUniformMatrix4fv(at, 1, GL_FALSE, in.worldToClip.data()); }},
    {"modelToWorld", [](GLint at, const Inputs& in) { SetMatrix(at, in.call.toWorld); }},
    {"eyeToWorld", [](GLint at, const Inputs& in) { SetMatrix(at, in.pass.view.toWorld); }},
    {"lens",
     [](GLint at, const Inputs& in) {
         // An orthographic view passes on only the proportion of its half size: (3, 4) becomes
         // (0.6, 0.8). For a pass into a texture the vertical part changes its sign.
         const Vec2 half = in.pass.view.orthographic ? in.pass.view.halfSize.Normalized() : in.pass.view.halfSize;
         Set(at, {half.x, in.pass.target ? -half.y : half.y, 1});
     }},
    {"tint", [](GLint at, const Inputs& in) { Set(at, Rgb(in.call.tint), in.call.tint.a); }},
    {"seconds", [](GLint at, const Inputs&) { glUniform1f(at, Time::Now()); }},
    {"toSun", [](GLint at, const Inputs& in) { Set(at, -in.pass.lighting.sunDirection); }},
    {"sunLight",
     [](GLint at, const Inputs& in) { Set(at, LinearRgb(in.pass.lighting.sunColor, in.pass.lighting.sunIntensity)); }},
    {"skyLight", [](GLint at, const Inputs& in) { Set(at, LinearRgb(in.pass.lighting.ambientSky)); }},
    {"groundLight", [](GLint at, const Inputs& in) { Set(at, LinearRgb(in.pass.lighting.ambientGround)); }},
    {"lampPlace",
     [](GLint at, const Inputs& in) { Set(at, in.pass.lighting.lampPosition, in.pass.lighting.lampRange); }},
    {"lampLight",
     [](GLint at, const Inputs& in) {
         Set(at, LinearRgb(in.pass.lighting.lampColor, in.pass.lighting.lampIntensity));
     }},
    {"fogColor",
     [](GLint at, const Inputs& in) { Set(at, Rgb(in.pass.lighting.fogColor), in.pass.lighting.fogColor.a); }},
    {"fogRange",
     [](GLint at, const Inputs& in) {
         const Lighting& lighting = in.pass.lighting;
         // The shader gets the reciprocal and so need not divide: fog from 10 to 60 gives 0.02. If
         // the end is not beyond the start, the width counts as 0.01, which makes a sharp wall of
         // fog instead of a division by zero.
         glUniform2f(at, lighting.fogStart, 1 / std::max(lighting.fogEnd - lighting.fogStart, 0.01f));
     }},
};

// The call's texture replaces the material's only in the main slot; other slots keep their own.
// The result is null if the property is missing or has no texture.
const Texture* TextureFor(std::string_view slot, const Inputs& inputs) {
    if (inputs.call.state.texture && slot == Material::kMainTexture) return inputs.call.state.texture;
    const MaterialProperty* property = inputs.material.Find(slot);
    return property ? property->texture.get() : nullptr;
}

// The name is taken by value, since the feed outlives the buffer that FindUniforms reads it into.
Feed TextureFeed(std::string name, int unit) {
    return [name, unit](GLint location, const Inputs& inputs) {
        const Texture* texture = TextureFor(name, inputs);
        // Bind works on the active unit, so the unit is chosen first.
        glActiveTexture(GL_TEXTURE0 + unit);
        // A texture that the pass is drawing into cannot be read in the same pass, so white stands
        // in for it, as it does for a missing one.
        GlTextures::Bind(texture && texture != inputs.pass.target ? *texture : inputs.white);
        glUniform1i(location, unit);
    };
}

// `detailTiling` looks up the property `detail` and uses its numbers, or kUntiled if the material
// has no such property. The suffix is cut off once, here, and not at each draw.
Feed NumberFeed(std::string name, GLenum type) {
    Vec4 fallback;
    if (name.ends_with(kTilingSuffix)) {
        name.resize(name.size() - kTilingSuffix.size());
        fallback = MaterialProperty::kUntiled;
    }
    return [name, type, fallback](GLint location, const Inputs& inputs) {
        const MaterialProperty* property = inputs.material.Find(name);
        const Vec4 numbers = property ? property->numbers : fallback;
        // All that is not a plain float is sent as four floats, so a shader must declare its
        // material numbers as float or vec4; GL refuses the call for other types.
        if (type == GL_FLOAT) {
            glUniform1f(location, numbers.x);
        } else {
            Set(location, numbers.XYZ(), numbers.w);
        }
    };
}

/// Gives the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    // Both stages are compiled from the same source, which tells them apart by VERTEX and
    // FRAGMENT. The version has to be the first line, so the caller's defines come in `source`,
    // after it.
    const std::string text = fmt::format("#version 300 es\n#define {}\nprecision highp float;\n{}",
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
    const char* const characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    // The log is fetched whether or not the stage compiled. The constructor of Variant reports it
    // only if linking fails, so mere warnings go unseen.
    std::array<char, 1024> complaints{};
    glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return complaints.data();
}

}  // namespace

// One compiled program with its feeds. If it did not link, `linked` stays false and `uniforms`
// empty, but the object is kept as a record of the failure.
struct GlPrograms::Variant {
    Variant(const Shader& shader, const std::string& defines);
    ~Variant() { glDeleteProgram(program); }

    void FindUniforms();

    const GLuint program = glCreateProgram();
    GLint linked = GL_FALSE;
    std::vector<std::pair<GLint, Feed>> uniforms;
};

GlPrograms::Variant::Variant(const Shader& shader, const std::string& defines) {
    std::string complaints = Attach(program, GL_VERTEX_SHADER, defines + shader.source);
    complaints += Attach(program, GL_FRAGMENT_SHADER, defines + shader.source);
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) {
        FindUniforms();
        return;
    }
    std::array<char, 1024> linkComplaints{};
    glGetProgramInfoLog(program, linkComplaints.size(), nullptr, linkComplaints.data());
    Log::Error("The shader {} does not compile: {}{}", shader.name, complaints, linkComplaints.data());
}

// Needs a linked program. GL lists only the uniforms that the program really uses, so a declared
// but unused one costs nothing at a draw.
void GlPrograms::Variant::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // Units are dealt out in the order the samplers are listed and stay fixed for the program's
    // life, so two samplers never share one.
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        // Holds a name of up to 63 characters and its terminating zero.
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
        const auto known = kEngineUniforms.find(name.data());
        // The engine's names come first, so a material property of the same name is never read.
        // Only a sampler that is not the engine's takes a unit.
        Feed feed = known != kEngineUniforms.end() ? known->second
                    : type == GL_SAMPLER_2D        ? TextureFeed(name.data(), nextUnit++)
                                                   : NumberFeed(name.data(), type);
        uniforms.emplace_back(glGetUniformLocation(program, name.data()), std::move(feed));
    }
}

// Constructor and destructor are defined here, where Variant is complete; the header only declares
// it, and unique_ptr could not delete it there.
GlPrograms::GlPrograms() = default;
GlPrograms::~GlPrograms() = default;

// The material must have a shader. TEXTURED depends on there being a main texture, even if that is
// the pass's target and white gets bound in its place.
bool GlPrograms::Use(const Inputs& inputs) {
    const Shader& shader = *inputs.material.GetShader();
    std::string defines = TextureFor(Material::kMainTexture, inputs) ? "#define TEXTURED\n" : "";
    // The keywords are taken in the shader's order, not the material's, so the same set always
    // gives the same text and finds the same variant.
    for (const std::string& keyword : shader.keywords) {
        if (inputs.material.IsKeywordEnabled(keyword)) defines += fmt::format("#define {}\n", keyword);
    }

    // The lookup leaves an empty entry for a new key, filled in the next line. A variant that
    // failed stays in the map, so it is neither compiled nor logged again at each draw.
    std::unique_ptr<Variant>& variant = variants[{shader.sourceHash, defines}];
    if (!variant) variant = std::make_unique<Variant>(shader, defines);
    if (!variant->linked) return false;

    glUseProgram(variant->program);
    // Every uniform is set at every call, since programs are shared between materials and keep the
    // values of their last use.
    for (const auto& [location, feed] : variant->uniforms) feed(location, inputs);
    return true;
}

}  // namespace engine

/*
 * Makes the six square textures of a cube map, and relates directions to places on them.
 * `FaceView` defines how each face is seen, and `Locate` goes through that same view, so that
 * looking up a direction agrees with what a camera drew.
 */
#include "engine/render/cubemap.h"

#include <fmt/core.h>

#include "engine/core/value.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace engine {
namespace {

/// The axis that each face looks along, and its picture's up.
struct Facing {
    Vec3 forward;
    Vec3 up;
};

Facing FacingOf(CubeFace face) {
    switch (face) {
        case CubeFace::PositiveX: return {{1, 0, 0}, kUp};
        case CubeFace::NegativeX: return {{-1, 0, 0}, kUp};
        // Looking straight up or down, the usual up would lie along the view and leave its turn
        // undefined, so these faces take a z axis instead.
        case CubeFace::PositiveY: return {kUp, {0, 0, -1}};
        case CubeFace::NegativeY: return {-kUp, {0, 0, 1}};
        case CubeFace::PositiveZ: return {{0, 0, 1}, kUp};
        case CubeFace::NegativeZ: return {{0, 0, -1}, kUp};
    }
    return {};
}

}  // namespace

Cubemap::Cubemap(int size) : size(size) {
    for (std::shared_ptr<Texture>& face : faces) face = std::make_shared<Texture>(TextureLayout{size, size});
}

std::shared_ptr<Cubemap> Cubemap::FromValue(const Value& authored) {
    authored.AllowOnly({"name", "size"});
    const Value& size = authored.Require("size");
    if (size.AsInt() < 1 || size.AsInt() > kMaxSize) size.Fail(fmt::format("a cube map's side is 1 to {}", kMaxSize));
    auto cubemap = std::make_shared<Cubemap>(size.AsInt());
    cubemap->name = authored["name"].AsText();
    return cubemap;
}

View Cubemap::FaceView(CubeFace face, Vec3 eye, float nearPlane, float farPlane) {
    const Facing facing = FacingOf(face);
    // A half size of 1 at distance 1 is 45 degrees to each side, so six views meet without gap or
    // overlap.
    return {Affine::From(eye, Quat::LookRotation(facing.forward, facing.up), kOne), false, {1, 1}, nearPlane, farPlane};
}

Cubemap::Point Cubemap::Locate(Vec3 direction) {
    const Vec3 size{std::abs(direction.x), std::abs(direction.y), std::abs(direction.z)};
    CubeFace face = direction.z < 0 ? CubeFace::NegativeZ : CubeFace::PositiveZ;
    // The longest axis picks the face; on a tie x goes before y, and y before z.
    if (size.x >= size.y && size.x >= size.z) {
        face = direction.x < 0 ? CubeFace::NegativeX : CubeFace::PositiveX;
    } else if (size.y >= size.z) {
        face = direction.y < 0 ? CubeFace::NegativeY : CubeFace::PositiveY;
    }
    // (2, 1, 0) meets the +x face at half its upper half, viewport (0.5, 0.75). Texture
    // coordinates run down, so that gives (0.5, 0.25). The clamp catches rounding at the edges.
    const Vec3 point = FaceView(face, kZero, 0.1f, 1).WorldToViewport(direction);
    return {face, {Clamp01(point.x), Clamp01(1 - point.y)}};
}

std::vector<std::uint8_t> Cubemap::ReadFace(CubeFace face) const {
    Painter* painter = Painter::Current();
    return painter ? painter->ReadBack(*Face(face)) : std::vector<std::uint8_t>{};
}

}  // namespace engine

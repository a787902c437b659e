#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/resources/asset.h"

namespace engine {

class Texture;
class Value;
struct View;

enum class CubeFace : std::uint8_t { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

/// Six square pictures of all that lies around a point, one for each way along the axes, that a camera draws with
/// `Camera::RenderToCubemap`. Each face is an upright picture as a camera there would take it: the four around are
/// level, the +y face has the +z face below it and the -y face has it above, so that laid out as a cross they meet
/// at their edges. It is written in place, `{size: 128}`; it has no packaged form.
class Cubemap : public Asset {
public:
    static constexpr std::array kFaces{CubeFace::PositiveX, CubeFace::NegativeX, CubeFace::PositiveY,
                                       CubeFace::NegativeY, CubeFace::PositiveZ, CubeFace::NegativeZ};

    static constexpr int kMaxSize = 2048;

    /// Throws if the side is absurd.
    explicit Cubemap(int size);
    static std::shared_ptr<Cubemap> FromValue(const Value& authored);

    int Size() const { return size; }
    /// A texture that can be shown like any other.
    const std::shared_ptr<Texture>& Face(CubeFace face) const { return faces[static_cast<std::size_t>(face)]; }

    /// The view that draws a face from `eye`: a quarter turn each way.
    static View FaceView(CubeFace face, Vec3 eye, float nearPlane, float farPlane);

    /// Where a direction meets the cube: the face, and the texture coordinate on it, (0, 0) at its top left.
    struct Point {
        CubeFace face;
        Vec2 uv;
    };
    static Point Locate(Vec3 direction);

    /// The pixels that a face holds now, rows from the top, four bytes a pixel as `Texture` has them; what a camera
    /// drew into it included. Empty when nothing is being drawn.
    std::vector<std::uint8_t> ReadFace(CubeFace face) const;

private:
    int size;
    std::array<std::shared_ptr<Texture>, 6> faces;
};

}  // namespace engine

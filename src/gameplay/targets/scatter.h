#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

/// The directions in which pieces leave: away from the player, along +z, and so much upwards and to the side.
struct ScatterFan {
    /// Draws the upward share first.
    engine::Vec3 Draw() const;

    float leastUp = 0, mostUp = 0, mostAside = 0;
};

inline constexpr ScatterFan kWideFan{0.4f, 0.8f, 0.9f};
inline constexpr ScatterFan kNarrowFan{0.2f, 0.5f, 0.5f};

struct ScatterStyle {
    enum class Colliders { MakeConvex, Enable, EnableOrSkipPiece };

    ScatterFan fan;
    Colliders colliders = Colliders::Enable;
    /// Each piece gets the whole force once more, straight along +z.
    bool pushedBack = true;
    bool switchesGravityOn = false;
};

/// Monsters, their bombs and fences.
inline constexpr ScatterStyle kDebrisScatter{kWideFan, ScatterStyle::Colliders::Enable};
inline constexpr ScatterStyle kFruitScatter{kWideFan, ScatterStyle::Colliders::MakeConvex};
inline constexpr ScatterStyle kSplinterScatter{kWideFan, ScatterStyle::Colliders::EnableOrSkipPiece};
inline constexpr ScatterStyle kCollapseScatter{kNarrowFan, ScatterStyle::Colliders::Enable, false, true};

/// The loose pieces of something that breaks, and where they lay while it was whole.
///
///     pieces.Record(partsInnerRoot);                                 // on creation
///     pieces.Scatter(kDebrisScatter, force, partsInnerRoot);         // once they are shown
class Pieces {
public:
    /// Adds the direct children of `root`, which may be empty.
    void Record(engine::Ref<engine::Object> root);

    /// Throws each piece as debris, tumbling about the up axis of `root`. A piece that has gone, or has no rigid
    /// body, is passed over.
    void Scatter(const ScatterStyle& style, float force, engine::Ref<engine::Object> root) const;
    /// With `push` on every piece in place of the style's own.
    void Scatter(const ScatterStyle& style, float force, engine::Vec3 push, engine::Ref<engine::Object> root) const;

    /// Puts them back as recorded.
    void Restore() const;

private:
    struct Piece {
        engine::Ref<engine::Transform> node;
        engine::Vec3 position;
        engine::Quat rotation;
        int layer = 0;
    };

    std::vector<Piece> pieces;
};

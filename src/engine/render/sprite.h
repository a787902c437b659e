#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/resources/asset.h"

namespace engine {

class Texture;

/// The edges of a sliced sprite that do not stretch, in the sprite's own units.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// Where a sprite lies in its texture and how large it is meant to be.
struct SpriteLayout {
    Rect rect;  ///< In the texture's pixels; x and y are the top left corner, counted from the top left.
    Vec2 size;  ///< The native size in virtual pixels, which need not be the size of `rect`.
    SpriteBorder border;
    Vec2 pivot{0.5f, 0.5f};  ///< (0, 0) is the bottom left corner.
};

/// A part of a texture, usually of an atlas.
class Sprite : public Asset {
public:
    static constexpr std::string_view kExtension = ".sprite";

    /// In the scene, this many virtual pixels of a sprite make one unit.
    static constexpr float kPixelsPerUnit = 100;

    Sprite(std::shared_ptr<Texture> texture, const SpriteLayout& layout);

    /// The whole of a texture.
    explicit Sprite(std::shared_ptr<Texture> texture);

    /// The packaged form, which names the texture by its resource path. Decode throws on damaged bytes.
    static std::string Encode(std::string_view texturePath, const SpriteLayout& layout);
    static std::shared_ptr<Sprite> Decode(std::string_view bytes);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    const SpriteLayout& Layout() const { return layout; }

    /// The texture coordinate of a point of the sprite: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 Uv(Vec2 point) const;

private:
    std::shared_ptr<Texture> texture;
    SpriteLayout layout;
};

}  // namespace engine

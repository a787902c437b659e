/*
 * Builds sprites over a shared texture, converts them to and from their packaged form, and maps
 * points of a sprite to texture coordinates. The package holds the texture's resource path and the
 * layout, not the pixels, so decoding a sprite loads its texture through `Resources`, and sprites
 * of one atlas share it.
 */
#include "engine/render/sprite.h"

#include "engine/render/packed_bytes.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "MVSP";

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, const SpriteLayout& layout)
    : texture(std::move(texture)), layout(layout) {
    // The parameter has the member's name and is already moved from, so the test must go through
    // `this->`.
    if (!this->texture) throw ContentError("a sprite needs a texture");
}

Sprite::Sprite(std::shared_ptr<Texture> whole) : Sprite(std::move(whole), SpriteLayout{}) {
    layout.size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    layout.rect = {0, 0, layout.size.x, layout.size.y};
}

std::string Sprite::Encode(std::string_view texturePath, const SpriteLayout& layout) {
    BytePacker packer(kTag);
    packer.PutList(texturePath);
    packer.Put(layout);
    return packer.bytes;
}

std::shared_ptr<Sprite> Sprite::Decode(std::string_view bytes) {
    ByteUnpacker unpacker(bytes, kTag);
    auto texture = Resources::Load<Texture>(unpacker.GetText());
    // A texture that could not be loaded is null here, so the constructor throws and the sprite
    // counts as damaged too.
    return std::make_shared<Sprite>(std::move(texture), unpacker.Get<SpriteLayout>());
}

Vec2 Sprite::Uv(Vec2 point) const {
    const Rect& rect = layout.rect;
    // y flips because sprite points count upwards and texture rows downwards. With `rect.y` 10,
    // `rect.height` 20 and a texture 100 high, the bottom (0) gives 0.3 and the top (1) gives 0.1.
    return {(rect.x + point.x * rect.width) / static_cast<float>(texture->Width()),
            (rect.y + (1 - point.y) * rect.height) / static_cast<float>(texture->Height())};
}

}  // namespace engine

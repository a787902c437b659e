/*
 * Draws a sprite as one quad in its object's plane. Bounds and drawing both take their corners
 * from `LocalPoint`, so they agree on pivot and size, and without a sprite nothing is submitted.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/pass_builder.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Inherit<Renderer>().Field("sprite", &SpriteRenderer::sprite).Field("size", &SpriteRenderer::size);
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    return Bounds{LocalPoint({0, 0}), LocalPoint({1, 1})}.Mapped(GetTransform()->LocalToWorld());
}

void SpriteRenderer::Submit(PassBuilder& pass) const {
    // `LocalPoint` dereferences the sprite, so this test has to come first.
    if (!sprite) return;
    const Affine& toWorld = GetTransform()->LocalToWorld();
    const auto corner = [&](Vec2 point) {
        return FlatVertex{toWorld.Point(LocalPoint(point)), sprite->Uv(point), Pack(GetColor())};
    };
    // The corners go round the quad, as `Triangles` requires when it is given no indices.
    const std::array quad{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    pass.BeginGroup(SortingOrder(), toWorld.origin);
    pass.Add(Triangles{quad, {}, sprite->GetTexture().get(), FirstMaterial()});
}

Vec3 SpriteRenderer::LocalPoint(Vec2 point) const {
    const SpriteLayout& layout = sprite->Layout();
    // A sprite of 200 by 100 virtual pixels is 2 by 1 units; with a central pivot its bottom left
    // corner lies at (-1, -0.5). A set `size` replaces the 2 by 1, while the pivot still applies
    // as a fraction.
    return WithZ((point - layout.pivot) * size.value_or(layout.size / Sprite::kPixelsPerUnit));
}

}  // namespace engine

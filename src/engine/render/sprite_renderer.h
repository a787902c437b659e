#pragma once

#include <memory>
#include <optional>

#include "engine/render/renderer.h"

namespace engine {

class Sprite;

/// Shows a sprite in its object's xy plane, with the pivot at the origin. It needs no material.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

    Bounds WorldBounds() const override;
    void Submit(PassBuilder& pass) const override;

private:
    /// (0, 0) is the sprite's bottom left corner, (1, 1) its top right.
    Vec3 LocalPoint(Vec2 point) const;

    std::shared_ptr<Sprite> sprite;
    /// In units, in place of the sprite's own size.
    std::optional<Vec2> size;
};

}  // namespace engine

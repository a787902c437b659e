#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/image_mesh.h"

namespace engine {

class Sprite;

enum class ImageType {
    /// Stretched over the rectangle.
    Simple,
    /// Stretched but for the sprite's border, if it has one.
    Sliced,
    /// Shown as far as `fillAmount`. A straight fill keeps the border too.
    Filled
};

/// Shows a sprite in its node's rectangle; without one, a plain rectangle of its colour.
class Image : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    std::shared_ptr<Texture> MainTexture() const override;

    ImageType GetImageType() const { return imageType; }
    void SetImageType(ImageType value) { imageType = value; }
    float FillAmount() const { return fillAmount; }
    /// Clamped to [0, 1]; what is no number counts as 0.
    void SetFillAmount(float value) { fillAmount = value > 0 ? Clamp01(value) : 0; }

    /// Gives the node the sprite's own size. Does nothing without a sprite.
    void SetNativeSize();

    /// Touches pass through the parts of the sprite less opaque than this; at 0 the whole rectangle takes them.
    float AlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold = value; }
    bool IsRaycastLocationValid(Vec2 screenPoint, Ref<Camera> eventCamera) const override;

private:
    void Draw(const Brush& brush) override;
    Rect PictureRect(const RectTransform& node) const;
    void BuildMesh(ImageMesh& mesh, const Rect& rect) const;

    std::shared_ptr<Sprite> sprite;
    ImageType imageType = ImageType::Sliced;
    /// The largest centred rectangle of the sprite's shape is used.
    bool preserveAspect = false;
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Unless given: left for a horizontal fill, bottom for a vertical and top for a radial one.
    std::optional<FillOrigin> fillOrigin;
    bool clockwise = true;
    float fillAmount = 1;
    float alphaHitTestMinimumThreshold = 0;
};

/// Shows a whole texture, such as a camera's picture; without one, its material's.
class RawImage : public Graphic {
public:
    static void Describe(Schema<RawImage>& schema);

    std::shared_ptr<Texture> MainTexture() const override { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }

private:
    void Draw(const Brush& brush) override;

    std::shared_ptr<Texture> texture;
};

}  // namespace engine

/*
 * Draws sprites and plain textures as meshes of quads and tests touches against the same shapes.
 * PictureRect settles where the picture lies, BuildMesh fills that rectangle according to the
 * image type, and Submit turns the corners into coloured world vertices for the sink. The hit test
 * builds the mesh again, so it follows the borders and the fill as drawn.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/triangle_source.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Without a sprite the mesh spans the whole of the batch's texture.
void Submit(const ImageMesh& mesh, const Sprite* sprite, const Affine& toWorld, Color color, Triangles batch,
            TriangleSink& sink) {
    if (mesh.empty()) return;
    // Kept between calls so that its memory is reused; it must be cleared each time.
    static std::vector<FlatVertex> vertices;
    vertices.clear();
    const PackedColor packed = Pack(color);
    for (const auto& [position, point] : mesh) {
        // Mesh points count from the bottom and texture rows from the top, so a point at y = 0
        // gets v = 1.
        const Vec2 uv = sprite ? sprite->Uv(point) : Vec2{point.x, 1 - point.y};
        vertices.push_back({toWorld.Point(WithZ(position)), uv, packed});
    }
    batch.vertices = vertices;
    sink.Add(batch);
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Inherit<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::imageType)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("borderScale", &Image::borderScale)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("clockwise", &Image::clockwise)
        .Field("fillAmount", &Image::fillAmount)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
}

std::shared_ptr<Texture> Image::MainTexture() const {
    return sprite ? sprite->GetTexture() : nullptr;
}

void Image::SetNativeSize() {
    if (sprite) GetRectTransform()->SetSize(sprite->Layout().size);
}

void Image::Draw(const Brush& brush) {
    const Rect rect = PictureRect(brush.node);
    if (rect.width <= 0 || rect.height <= 0) return;
    static ImageMesh mesh;
    mesh.clear();
    BuildMesh(mesh, rect);

    Triangles batch = brush.batch;
    batch.texture = sprite ? sprite->GetTexture().get() : nullptr;
    Submit(mesh, sprite.get(), brush.toWorld, brush.color, batch, brush.sink);
}

bool Image::IsRaycastLocationValid(Vec2 screenPoint, Ref<Camera> eventCamera) const {
    // Without a threshold or a picture to read, the whole rectangle takes the touch.
    if (alphaHitTestMinimumThreshold <= 0 || !sprite || !sprite->GetTexture()) return true;
    const RectTransform& node = *GetRectTransform();
    const std::optional<Vec2> local = ScreenToLocal(node, screenPoint, eventCamera.Get());
    if (!local) return false;

    // The touch meets the picture where it is drawn: through the quad under it, borders and fill included.
    ImageMesh mesh;
    BuildMesh(mesh, PictureRect(node));
    // Four corners make a quad, of which the first and third are read as its lower left and upper
    // right.
    for (std::size_t quad = 0; quad + 3 < mesh.size(); quad += 4) {
        const ImageCorner& low = mesh[quad];
        const ImageCorner& high = mesh[quad + 2];
        if (local->x < low.position.x || local->x > high.position.x || local->y < low.position.y ||
            local->y > high.position.y) {
            continue;
        }
        // The share of the way across the quad carries over to the sprite: a touch at 15 between
        // 10 and 30 is 0.25, which between sprite points 0 and 0.4 is 0.1.
        const Vec2 share{InverseLerp(low.position.x, high.position.x, local->x),
                         InverseLerp(low.position.y, high.position.y, local->y)};
        const Vec2 uv = sprite->Uv({Lerp(low.spritePoint.x, high.spritePoint.x, share.x),
                                    Lerp(low.spritePoint.y, high.spritePoint.y, share.y)});
        const Texture& texture = *sprite->GetTexture();
        const float alpha = texture.AlphaAt(static_cast<int>(uv.x * static_cast<float>(texture.Width())),
                                            static_cast<int>(uv.y * static_cast<float>(texture.Height())));
        // The first quad under the touch decides alone.
        return alpha >= alphaHitTestMinimumThreshold;
    }
    // No quad lies under the touch, as in the part that the fill leaves out, so it does not count.
    return false;
}

Rect Image::PictureRect(const RectTransform& node) const {
    const Rect rect = node.LocalRect();
    if (!preserveAspect || !sprite) return rect;
    const Vec2 native = sprite->Layout().size;
    // The smaller ratio lets the whole picture fit: 100 by 50 in a square of 200 scales by min(2,
    // 4) = 2 to 200 by 100, and centring leaves 50 above and below.
    const Vec2 size = native * std::min(rect.width / native.x, rect.height / native.y);
    const Vec2 corner = rect.Center() - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

void Image::BuildMesh(ImageMesh& mesh, const Rect& rect) const {
    const bool partial = imageType == ImageType::Filled && fillAmount < 1;
    // A radial fill makes its own mesh from the whole rectangle, even at a full amount, and so
    // ignores the sprite's borders.
    if (imageType == ImageType::Filled && fillMethod == FillMethod::Radial) {
        AddRadial(mesh, rect, fillOrigin.value_or(FillOrigin::Top), clockwise, Clamp01(fillAmount));
        return;
    }
    // A filled image with a sprite is sliced as well, so its borders keep their shape and the cut
    // below goes through finished quads.
    if (sprite && imageType != ImageType::Simple) {
        AddSliced(mesh, rect, sprite->Layout().size, sprite->Layout().border, borderScale);
    } else {
        AddStretched(mesh, rect);
    }
    if (partial) {
        // With no origin set, both comparisons are false and the fill does not run from the end. A
        // radial fill takes Top instead.
        const bool fromEnd = fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top;
        CutToFill(mesh, rect, fillMethod == FillMethod::Vertical, fromEnd, Clamp01(fillAmount));
    }
}

void RawImage::Describe(Schema<RawImage>& schema) {
    schema.Inherit<Graphic>().Field("texture", &RawImage::texture);
}

void RawImage::Draw(const Brush& brush) {
    ImageMesh mesh;
    AddStretched(mesh, brush.node.LocalRect());
    Triangles batch = brush.batch;
    batch.texture = texture.get();
    // Passing no sprite makes the mesh span the entire texture.
    Submit(mesh, nullptr, brush.toWorld, brush.color, batch, brush.sink);
}

}  // namespace engine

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
    static std::vector<FlatVertex> vertices;
    vertices.clear();
    const PackedColor packed = Pack(color);
    for (const auto& [position, point] : mesh) {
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
        .Field("fillAmount", &Image::fillAmount);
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

Rect Image::PictureRect(const RectTransform& node) const {
    const Rect rect = node.LocalRect();
    if (!preserveAspect || !sprite) return rect;
    const Vec2 native = sprite->Layout().size;
    const Vec2 size = native * std::min(rect.width / native.x, rect.height / native.y);
    const Vec2 corner = rect.Center() - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

void Image::BuildMesh(ImageMesh& mesh, const Rect& rect) const {
    const bool partial = imageType == ImageType::Filled && fillAmount < 1;
    if (imageType == ImageType::Filled && fillMethod == FillMethod::Radial) {
        AddRadial(mesh, rect, fillOrigin.value_or(FillOrigin::Top), clockwise, Clamp01(fillAmount));
        return;
    }
    if (sprite && imageType != ImageType::Simple) {
        AddSliced(mesh, rect, sprite->Layout().size, sprite->Layout().border, borderScale);
    } else {
        AddStretched(mesh, rect);
    }
    if (partial) {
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
    Submit(mesh, nullptr, brush.toWorld, brush.color, batch, brush.sink);
}

}  // namespace engine

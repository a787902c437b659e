/*
 * Lays out a text and draws it as textured quads with pictures from the glyph atlas. LayOut has to
 * come before Draw and keeps its result until the text, style or box changes. Draw chooses a
 * picture size to suit the scale on the screen, has FetchPictures renew the pictures if needed,
 * and passes the shadow, outline and fill to DrawLayer in that order. The picture lists run
 * parallel to the layout's glyphs.
 */
#include "engine/ui/lettering.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/triangle_source.h"
#include "engine/ui/glyph_atlas.h"

namespace engine {
namespace {

/// Glyphs fall between pixels, so small ones are drawn finer than they are shown. Sizes come from a ladder of three
/// steps to the octave, which keeps a text that swells or recedes from filling the atlas.
int PictureSize(float pixelsPerEm) {
    // At 30 pixels per em, 48 are wanted, and the next step of the ladder is 51. The extra
    // fineness ends at 80; larger glyphs are drawn at the size shown, up to 256.
    const float wanted = Clamp(std::max(std::min(pixelsPerEm * 1.6f, 80.0f), pixelsPerEm), 12.0f, 256.0f);
    return RoundToInt(std::exp2(std::ceil(std::log2(wanted) * 3) / 3));
}

float VirtualPixelsPerUnit(const Affine& toWorld, const Camera* camera) {
    if (!camera) return toWorld.y.Length();
    const Vec3 from = camera->WorldToScreenPoint(toWorld.origin);
    // At or behind the camera there is no usable scale, and 0 makes Draw stop early.
    if (from.z <= 0) return 0;
    // How far apart the origin and a point one unit up the node appear on the screen.
    return Distance(from.XY(), camera->WorldToScreenPoint(toWorld.origin + toWorld.y).XY());
}

}  // namespace

const TextLayout& Lettering::LayOut(const std::string& newText, const TextStyle& newStyle, Vec2 newBox) {
    // A size of 0 stands for a layout not made yet.
    if (layout.size == 0 || newText != text || newStyle != style || newBox != box) {
        text = newText;
        style = newStyle;
        box = newBox;
        layout = LayOutText(text, style, box);
        // PictureSize never gives 0, so this forces the next Draw to fetch pictures for the new
        // glyphs.
        pictureSize = 0;
    }
    return layout;
}

void Lettering::Draw(const Pen& pen, const Triangles& batch, TriangleSink& sink) {
    const float pixelsPerEm = layout.size * VirtualPixelsPerUnit(pen.toWorld, pen.camera) * sink.PixelScale();
    // Written as a negation so that a scale that is no number stops here too.
    if (layout.glyphs.empty() || !(pixelsPerEm >= 1)) return;
    const int size = PictureSize(pixelsPerEm);
    const TextEffects& effects = pen.effects;
    const float outlineEms = std::min(effects.outline / style.size, 0.5f);
    // An outline of 2 at a style size of 40 is 0.05 em, which makes 3 pixels in a picture of 51. A
    // thin outline gets at least one pixel instead of being rounded away.
    FetchPictures(size, outlineEms > 0 ? std::max(1, RoundToInt(outlineEms * static_cast<float>(size))) : 0);

    // Layers show through each other as the text fades, so the lower ones fade sooner.
    const Color tint = pen.tint.WithAlpha(pen.tint.a * pen.color.a);
    const Color underTint = tint.WithAlpha(tint.a * tint.a);
    if (effects.shadow != Vec2{}) {
        Affine shifted = pen.toWorld;
        // The offset follows the size the layout settled on and passes through the node's
        // transform, so the shadow shrinks and turns with the text.
        shifted.origin = pen.toWorld.Point(WithZ(effects.shadow * (layout.size / style.size)));
        DrawLayer(outlines.empty() ? fills : outlines, shifted, effects.shadowColor * underTint, nullptr, batch, sink);
    }
    DrawLayer(outlines, pen.toWorld, effects.outlineColor * underTint, nullptr, batch, sink);
    // Only the fill passes a tag tint: a glyph with a colour of its own replaces the pen's colour
    // but still fades with it.
    DrawLayer(fills, pen.toWorld, pen.color * pen.tint, &tint, batch, sink);
}

void Lettering::FetchPictures(int size, int outline) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    // The lists hold pointers into the atlas, so they are fetched anew when its generation
    // changes, even at the same size.
    if (size == pictureSize && outline == pictureOutline && atlas.Generation() == atlasGeneration) return;
    pictureSize = size;
    pictureOutline = outline;
    // Noted before the lookups, so a change during them makes the next call fetch again.
    atlasGeneration = atlas.Generation();
    fills.clear();
    outlines.clear();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        fills.push_back(&atlas.Find(glyph.font, glyph.index, size, 0));
        // Without an outline this list stays empty, and Draw then gives the shadow the shape of
        // the fill.
        if (outline > 0) outlines.push_back(&atlas.Find(glyph.font, glyph.index, size, outline));
    }
}

void Lettering::DrawLayer(const std::vector<const AtlasGlyph*>& layer, const Affine& toWorld, Color color,
                          const Color* tagTint, Triangles batch, TriangleSink& sink) const {
    // Shared by all calls to reuse its memory; the flush at the end leaves it empty for the next
    // one.
    static std::vector<FlatVertex> vertices;
    const auto flush = [&] {
        batch.vertices = vertices;
        if (!vertices.empty()) sink.Add(batch);
        vertices.clear();
    };
    for (std::size_t i = 0; i < layer.size(); ++i) {
        const AtlasGlyph& picture = *layer[i];
        // A glyph without a page has nothing to show.
        if (!picture.page) continue;
        // A batch has a single texture, so the quads gathered so far go out before it changes.
        if (picture.page != batch.texture) flush();
        batch.texture = picture.page;

        const PlacedGlyph& glyph = layout.glyphs[i];
        const PackedColor packed = Pack(tagTint && glyph.color ? *glyph.color * *tagTint : color);
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
            // Picture bounds are in ems, and the layout's size turns them into the node's units.
            const Vec2 position = glyph.origin + (picture.bounds.Min() + corner * picture.bounds.Size()) * layout.size;
            const Vec2 uv = picture.uvMin + corner * (picture.uvMax - picture.uvMin);
            vertices.push_back({toWorld.Point(WithZ(position)), uv, packed});
        }
    }
    flush();
}

}  // namespace engine

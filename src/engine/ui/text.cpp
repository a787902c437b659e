/*
 * Passes the present text and style to a `Lettering` whenever a layout is asked for or drawn, so
 * the setters need not mark anything as changed. Measuring has a `Lettering` of its own, so it
 * does not displace the layout that is drawn.
 */
#include "engine/ui/text.h"

#include "engine/scene/scene.h"

namespace engine {

void Text::Describe(Schema<Text>& schema) {
    schema.Inherit<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("minSize", &Text::minSize)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("wrap", &Text::wrap)
        .Field("richText", &Text::richText)
        .Field("upperCase", &Text::upperCase)
        .Field("preShaped", &Text::preShaped)
        .Field("outline", &Text::outline)
        .Field("outlineColor", &Text::outlineColor)
        .Field("shadow", &Text::shadow)
        .Field("shadowColor", &Text::shadowColor);
}

const TextLayout& Text::Layout() const {
    return lettering.LayOut(text, Style(), GetRectTransform()->Size());
}

float Text::PreferredWidth() const {
    TextStyle style = Style();
    // Without a least size `LayOutText` stops at its first try, which is the full font size.
    style.minSize = 0;
    style.wrap = false;
    return measuring.LayOut(text, style, {}).extent.x;
}

float Text::PreferredHeight() const {
    TextStyle style = Style();
    style.minSize = 0;
    // A height of 0 does no harm: with `minSize` at 0 nothing shrinks, and the extent does not
    // depend on the box's height.
    return measuring.LayOut(text, style, {GetRectTransform()->Size().x, 0}).extent.y;
}

std::string Text::ReadableText() const {
    return richText ? WithoutColorTags(text) : text;
}

void Text::Draw(const Brush& brush) {
    const Rect rect = brush.node.LocalRect();
    lettering.LayOut(text, Style(), rect.Size());
    Affine toWorld = brush.toWorld;
    // The layout counts from the box's upper left corner, while the node's origin may lie
    // elsewhere in the rectangle.
    toWorld.origin = toWorld.Point({rect.x, rect.Max().y, 0});
    const TextEffects effects{outline, outlineColor, shadow, shadowColor};
    lettering.Draw({toWorld, brush.state.camera, GetColor(), brush.state.tint, effects}, brush.batch, brush.sink);
}

TextStyle Text::Style() const {
    // The values go by position, so their order must follow the members of `TextStyle`; two
    // swapped flags would still compile.
    return {font, fontSize, minSize, alignment, lineSpacing, wrap, richText, upperCase, preShaped};
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/ui/text_layout.h"

namespace engine {

class Camera;
class TriangleSink;
struct AtlasGlyph;
struct Triangles;

/// Lengths are in the units of the text's size, and shrink with it.
struct TextEffects {
    float outline = 0;
    Color outlineColor = kBlack;
    Vec2 shadow;
    Color shadowColor{0, 0, 0, 0.6f};
};

/// What both kinds of text share: a layout that is redone only when needed, and its drawing.
class Lettering {
public:
    struct Pen {
        /// From the upper left corner of the layout's box.
        Affine toWorld;
        const Camera* camera;
        Color color;
        /// Multiplies the text's colours and those of its effects.
        Color tint;
        const TextEffects& effects;
    };

    const TextLayout& LayOut(const std::string& text, const TextStyle& style, Vec2 box);

    /// Draws the last layout from glyph pictures that suit its size in the window.
    void Draw(const Pen& pen, const Triangles& batch, TriangleSink& sink);

private:
    void FetchPictures(int size, int outline);
    void DrawLayer(const std::vector<const AtlasGlyph*>& layer, const Affine& toWorld, Color color,
                   const Color* tagTint, Triangles batch, TriangleSink& sink) const;

    std::string text;
    TextStyle style;
    Vec2 box;
    TextLayout layout;

    std::vector<const AtlasGlyph*> fills, outlines;
    int pictureSize = 0;
    int pictureOutline = 0;
    int atlasGeneration = 0;
};

}  // namespace engine

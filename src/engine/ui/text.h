#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/lettering.h"

namespace engine {

/// Text in its node's rectangle, in any script. What does not fit shrinks down to `minSize`, when that is set, and
/// then reaches out of the rectangle: it is never cut off.
class Text : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value) { alignment = value; }
    /// For text from `PreShapeArabic`, which must be neither shaped nor reordered again.
    bool PreShaped() const { return preShaped; }
    void SetPreShaped(bool value) { preShaped = value; }

    /// The present text in the present rectangle, laid out at once. Valid until the next change.
    const TextLayout& Layout() const;
    /// The width without wrapping, and the height at the present width; both at the full font size.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// Without colour tags.
    std::string ReadableText() const;

private:
    void Draw(const Brush& brush) override;
    TextStyle Style() const;

    std::string text;
    FontFace font = FontFace::Regular;
    float fontSize = 40;
    float minSize = 0;
    Alignment alignment = Alignment::MiddleCenter;
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;
    bool upperCase = false;
    bool preShaped = false;
    float outline = 0;
    Color outlineColor = TextEffects{}.outlineColor;
    Vec2 shadow;
    Color shadowColor = TextEffects{}.shadowColor;

    mutable Lettering lettering;
    mutable Lettering measuring;
};

}  // namespace engine

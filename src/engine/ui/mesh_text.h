#pragma once

#include <string>

#include "engine/render/triangle_source.h"
#include "engine/scene/component.h"
#include "engine/ui/lettering.h"

namespace engine {

/// Text that stands in the scene, aligned about its node's origin and read looking along the node's +z.
/// An em is `fontSize` x `characterSize` / 10 units high; `outline` and `shadow` are in the units of `fontSize`.
class MeshText : public Component, private TriangleSource {
public:
    static void Describe(Schema<MeshText>& schema);

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    void OnEnable() override { AddTriangleSource(*this); }
    void OnDisable() override { RemoveTriangleSource(*this); }

private:
    void Collect(const Camera* camera, TriangleSink& sink) override;

    std::string text;
    FontFace font = FontFace::Display;
    float fontSize = 25;
    float characterSize = 1;
    Alignment alignment = Alignment::MiddleCenter;
    Color color;
    float outline = 0;
    Color outlineColor = TextEffects{}.outlineColor;
    Vec2 shadow;
    Color shadowColor = TextEffects{}.shadowColor;
    int sortingOrder = 0;
    /// Whether solid things in front hide it.
    bool depthTest = false;

    Lettering lettering;
};

}  // namespace engine

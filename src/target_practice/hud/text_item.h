#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Camera;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace kestrix::data {
class Currency;
}

/// A currency word over a hit target of a timed level: the currency's sprite and the amount, which rise from the
/// target and go back to the currency word pool under their currency's type. Made from "UnPack/TextItem".
class TextItem : public engine::Component {
public:
    static void Describe(engine::Schema<TextItem>& schema);

    /// Dollars and diamonds show their own sprites; any other currency keeps the template's.
    void SetItemInfo(const kestrix::data::Currency& currency);
    /// Shows the word over `hitPos` and lets it rise; at its end it goes back to the pool under `type`.
    void PalyFloatAni(int type);

    /// The point followed, and the camera and canvas size that place the word over it.
    engine::Vec3 hitPos;
    engine::Ref<engine::Camera> mCamera;
    float width = 1080, Height = 1920;

private:
    engine::Routine Rise(int type);

    engine::Ref<engine::Image> currencyImg;
    std::shared_ptr<engine::Sprite> dollar, diamond;
    engine::Ref<engine::Text> currencyVaule;
    /// The part that moves.
    engine::Ref<engine::Transform> rect;
    engine::Ref<engine::ClipPlayer> ani;
};

#pragma once

#include <memory>

#include "engine/scene/component.h"

class TargetObject;

namespace engine {
class Canvas;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// A heart or a coin with an amount, which rises and removes itself. Without a canvas none is made.
class ItemTips : public engine::Component {
public:
    enum class TipsType { Heart, Gold };

    static void Describe(engine::Schema<ItemTips>& schema);

    /// Over the place where the target stands now.
    static void ShowItemTips(TipsType type, int addVal, engine::Ref<TargetObject> target,
                             engine::Ref<engine::Canvas> c);
    /// Rises from below to `localPos` of the canvas.
    static void ShowItemTipsInUI(TipsType type, int addVal, engine::Vec3 localPos, engine::Ref<engine::Canvas> c);

    void SetItemInfo(TipsType type, int val);

private:
    static engine::Ref<ItemTips> Create(TipsType type, int val, engine::Ref<engine::Canvas> c, engine::Vec3 localPos);

    engine::Routine PlayAni(engine::Ref<engine::Canvas> canvas, engine::Vec3 hitPos);
    void PlayAniInUI();
    /// Gives the clip's length.
    float PlayClip();

    engine::Ref<engine::Image> currencyImg;
    std::shared_ptr<engine::Sprite> heart, gold;
    engine::Ref<engine::Text> currencyVaule;
    /// The part that moves.
    engine::Ref<engine::Transform> rect;
    engine::Ref<engine::ClipPlayer> ani;
};

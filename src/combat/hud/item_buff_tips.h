#pragma once

#include "engine/scene/component.h"

class ItemBuffController;

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace kestrix::data {
class ItemData;
}

namespace nudra {
class TweenCanvasAlpha;
}

/// The strip that slides through the screen with the item just taken.
class ItemBuffTips : public engine::Component {
public:
    static void Describe(engine::Schema<ItemBuffTips>& schema);

    /// Takes the place of an item that is still showing.
    void ShowTips(const kestrix::data::ItemData& itemData);

    void OnCreate() override;

private:
    engine::Ref<ItemBuffController> itemBuff;
    engine::Ref<engine::Text> buffText;
    engine::Ref<engine::RectTransform> tips;
    /// May be absent.
    engine::Ref<nudra::TweenCanvasAlpha> tweenalpha;
    float tipsStopTime = 1;
};

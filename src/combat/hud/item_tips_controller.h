#pragma once

#include "engine/scene/component.h"

class ItemBuffController;

namespace engine {
class Button;
class Text;
}  // namespace engine

/// An item's description. A tap anywhere closes it.
class ItemTipsController : public engine::Component {
public:
    static void Describe(engine::Schema<ItemTipsController>& schema);

    /// `itemBuff` is the icon that opens it, and answers taps again once it has closed. An unknown item has no text.
    static void ShowItemTips(int itemID, engine::Ref<engine::Transform> parentTrans, engine::Vec3 pos,
                             engine::Ref<ItemBuffController> itemBuff);

    void SetItemDesc(int languageID, engine::Ref<ItemBuffController> itemBuff);
    void OnclickClose();

    void OnCreate() override;

private:
    engine::Ref<engine::Button> maskBtn;
    engine::Ref<engine::Text> message;

    engine::Ref<ItemBuffController> mItemBuff;
};

#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// An item's icon with its level mark. With a button, a tap opens the item's description.
class ItemBuffController : public engine::Component {
public:
    static void Describe(engine::Schema<ItemBuffController>& schema);

    /// `icon` names a sprite of "UI/ItemIconAtlas"; an empty one changes nothing. Levels 1 and 2 set the mark; any
    /// other leaves it.
    void InitData(int itemId, const std::string& icon, int level, bool showEffect);
    void OnClickBtn();

    void OnCreate() override;

    engine::Ref<engine::Image> itemIcon;
    /// May be absent. It is off while the description is open.
    engine::Ref<engine::Button> itemBtn;

private:
    engine::Ref<engine::Object> level1, level2;
    /// From the icon to its description, in the portrait and the landscape layout.
    engine::Vec3 mTipsOffset_v{100, -80, 0};
    engine::Vec3 mTipsOffset_h{160, -80, 0};

    int mItemId = 0;
};

#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace kestrix::data {
class Weapon;
}

class PracticeMainPanel;

/// Shows off the gun just bought on the main panel, between two fountains of sparks, until the player goes on.
class OnShopBuy : public engine::Component {
public:
    static void Describe(engine::Schema<OnShopBuy>& schema);

    void OnInit(engine::Ref<PracticeMainPanel> panel, const kestrix::data::Weapon& weapon);

    void Start() override;

private:
    void PlayEffects();
    void Close();

    engine::Ref<engine::Button> btnContinue, btnClose;
    engine::Ref<engine::Text> weaponName;
    /// The left fountain's template; the right one is its mirror image.
    engine::Ref<engine::Object> goFx;

    engine::Ref<PracticeMainPanel> mainPanel;
    engine::Ref<engine::Object> goWeapon, go_fx_left, go_fx_right;
};

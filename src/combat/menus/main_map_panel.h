#pragma once

#include "combat/menus/cs_game_view.h"
#include "engine/scene/component.h"

class FlyIconAnim;
class LevelItem;

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The campaign map's screen: the map, the coin counter and the button that leads on to the weapons.
class MainMapPanel : public engine::Component, public MenuScreen {
public:
    static void Describe(engine::Schema<MainMapPanel>& schema);

    void OnRefreshGoldText(int golds);
    /// Replaces this screen by the weapon panel, which is a `MenuScreen` too.
    void OnEnterChangeWeaponPanel();
    /// Flies the coins of the gold stage just won from its cell to the counter.
    void OnHandlePos(engine::Ref<LevelItem> item);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> btnEnter;
    engine::Ref<engine::Text> goldText;
    engine::Ref<FlyIconAnim> flyIconCtrl;
    engine::Ref<engine::Transform> startPos;
};

#pragma once

#include <memory>

#include "engine/scene/component.h"

struct PlayerShootParam;

namespace engine {
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// The backdrop and header of the menu root, with the dollars and diamonds of target practice.
class GameBGView : public engine::Component {
public:
    static void Describe(engine::Schema<GameBGView>& schema);

    /// Slides the header in, unless it is doing so.
    void PlayAni();
    void Refresh();
    /// Shows or hides the shop's marker.
    void CheckWeaponState();
    void showWinOrLoseBg(const PlayerShootParam& param);

    void OnEnable() override { Refresh(); }
    void Start() override;

private:
    engine::Ref<engine::Image> bgImg;
    std::shared_ptr<engine::Sprite> winBg, loseBg;
    engine::Ref<engine::Text> dollarTxt, diamondTxt;
    engine::Ref<engine::ClipPlayer> ani;
    engine::Ref<engine::Object> tipPoint, goDiamond;
};

#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class PauseCtrl;
class ShootView;

namespace engine {
class Button;
class ClipPlayer;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace kestrix::data {
enum WeaponType : int;
}

/// The weapon button of a target-practice level. It shows the kind of gun the level is fitted for and opens the weapon
/// panel over the battle, which holds still while the panel is open.
class WeaponSystermEnter : public engine::Component {
public:
    static void Describe(engine::Schema<WeaponSystermEnter>& schema);

    /// The kind of gun the present level is fitted for, set when its button first shows.
    static kestrix::data::WeaponType weapon_Type;

    /// Slides the button aside and opens the panel; the battle holds once the panel's opening clip is over.
    void OnClick();
    /// The battle's pause control; null when the screen has none.
    PauseCtrl* Pause() const;

    engine::Ref<ShootView> view;
    engine::Ref<engine::RectTransform> rect;

    void Start() override;
    void Validate() const override;

private:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Object> hand_PromptClick;
    engine::Ref<engine::Image> btnImg;
    std::shared_ptr<engine::Sprite> shotGun, rifle;
    engine::Tween slide;
};

/// The weapon panel opened from the battle. A tap on its background lets the battle run again and, once its clip is
/// over, closes it and brings the button back.
class WeaponSysBattle : public engine::Component {
public:
    static void Describe(engine::Schema<WeaponSysBattle>& schema);

    void OnBgClick();

    engine::Ref<engine::ClipPlayer> ani;
    engine::Ref<engine::RectTransform> rectBtn;
    engine::Ref<WeaponSystermEnter> weaponSys;

    void OnCreate() override;
    void Validate() const override;

private:
    engine::Ref<engine::Button> bg;
    engine::Tween close;
};

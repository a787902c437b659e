#pragma once

#include <functional>
#include <vector>

#include "data/profile/player_proxy.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

/// The medal stars of a settlement: the earned medals fly along curves to one point and merge, and a row of bullet
/// icons follows them.
class SettleAniCtrl : public engine::Component {
public:
    static void Describe(engine::Schema<SettleAniCtrl>& schema);

    /// `callback` is not used; `done` runs after the last bullet.
    void PlayStarAni(const PlayerShootParam& param, int count, std::function<void()> callback,
                     std::function<void()> done);
    /// Launches `count` bullets 0.15 s apart, then calls back.
    void BulletAni(int count, std::function<void()> CallBack);

    void OnCreate() override;
    void Validate() const override;

private:
    engine::BezierPath Path(int a, int b, int c, int d) const;

    engine::BezierPath tweenPathCopper, tweenPathSliver, mainPathStar, mainPathBullet;
    std::vector<engine::Ref<engine::Transform>> pos;
    engine::Ref<engine::Object> go_Copper, go_Sliver, go_Gold, bullet;
    float aniTime = 0.3f;
};

/// Shows a highlight while its button is held.
class ButtonTouchHandler : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler {
public:
    static void Describe(engine::Schema<ButtonTouchHandler>& schema);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    engine::Ref<engine::Object> go;
};

#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace nudra {

/// A run between two authored values, forwards or backwards, timed on the real clock.
class PanelTween : public engine::Component {
public:
    static void Describe(engine::Schema<PanelTween>& schema);

    void Play() { Begin(false); }
    void PlayReverse() { Begin(true); }

    void OnCreate() override;
    void Update() override;

    /// Seconds; with 0 or less nothing runs.
    float during = 0;
    /// Waited before the first run only.
    float delay = 0;

protected:
    virtual void ShowStart() = 0;
    /// Each step of a run; `progress` is 1 in the last.
    virtual void Show(float progress, bool reverse) = 0;

private:
    void Begin(bool reverse);

    bool playOnAwake = false;

    bool mDoUpdate = false;
    bool mReverse = false;
    double mLastUpdateTime = 0;
};

/// Fades a canvas group, which lets touches through while it rests at alpha 0.
class TweenCanvasAlpha : public PanelTween {
public:
    static void Describe(engine::Schema<TweenCanvasAlpha>& schema);

    void ModifyRayCast();

private:
    void ShowStart() override;
    void Show(float progress, bool reverse) override;

    float from = 1;
    float to = 1;
    engine::Curve animationCurve = engine::Curve::Linear(0, 0, 1, 1);
    /// The object's own unless set; added when there is none.
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

/// Grows or shrinks its object.
class TweenScale : public PanelTween {
public:
    static void Describe(engine::Schema<TweenScale>& schema);

private:
    void ShowStart() override;
    void Show(float progress, bool reverse) override;

    engine::Vec3 from = engine::kOne;
    engine::Vec3 to = engine::kOne;
};

}  // namespace nudra

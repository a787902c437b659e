#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class TargetObject;
class TargetStateContrlUI;

namespace engine {
class Camera;
class Canvas;
class Image;
class Text;
}  // namespace engine

/// One scoring target's marker on the target counter: an edge arrow with the target's number, which points from the
/// left or right edge at the target until it first comes into view and is then gone for good, and a sign on the
/// counter's track, which runs from start to end while the target plays its entry. When the sign arrives, or the
/// target dies first, the sign hides and the counter counts the target off; a marker counts once.
///
/// The template is the arrow: its own `Image`, pointing left, with the number below it. The owner creates the sign and
/// hands it over with the camera and the canvas.
class TargetItemUI : public engine::Component {
public:
    static void Describe(engine::Schema<TargetItemUI>& schema);

    /// After `delay` the arrow and its number show and follow the target.
    void OnTargetActive(float delay, engine::Ref<TargetObject> target);
    /// After `delay` the sign shows and runs to `endX` in the entry's time; with an entry of no length it stays at the
    /// start.
    void OnPlayAni(float delay, float endX, engine::Ref<TargetObject> target);
    /// Starts the running sign again towards `endX`, to arrive in `time`.
    void SetSignSliderSpeed(float endX, float time);
    /// Hides the sign and counts the target off, the first time only.
    void OnTargetDestroy();
    /// Holds the sign's delayed start and its run; the arrow's delayed showing is not held.
    void OnPause(bool isPause);
    /// While the arrow follows: keeps it at the edge on the target's side, or retires it once the target is on screen.
    void BeforeComingIntoView();

    /// Seconds of the target's entry at its present speed; 0 for an entry of no length or a target that stands still.
    static float EntrySeconds(const TargetObject& target);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<TargetStateContrlUI> targetUI;
    engine::Ref<TargetObject> targetObj;
    engine::Ref<engine::Transform> targetTrans;
    engine::Ref<engine::Image> mImage;
    engine::Ref<engine::Object> signSlider;
    engine::Ref<engine::Text> sequenceTxt;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Canvas> mCanvas;
    engine::Tween tweenDelay, tweenContrl;
    bool isEnable = false;
    bool isPlaying = false;
    bool counted = false;
    float width = 1080, hight = 1920;

private:
    void ShowArrow(bool shown);
    void RunSign(float endX, float time);
};

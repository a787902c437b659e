#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class TargetItemUI;
class TargetManager;
class TargetObject;

namespace engine {
class Camera;
class Canvas;
class ClipPlayer;
class RectTransform;
class Text;
}  // namespace engine

/// The target counter of a practice level with several rounds: how many of the round's scoring targets are left, a
/// start cue when a round begins, a tap hint, and a marker for each scoring target (see `TargetItemUI`). The template
/// sets the track of the signs (`slider`, `startPos`, `endPos`), the count, the hint and the two clip players; the
/// camera is the scene's "UICamera", found when the widget first runs.
///
/// Only `Init` and a marker's retirement change the counts, so `SetTargetCount` may announce a round without touching
/// the markers of the one being played.
class TargetStateContrlUI : public engine::Component {
public:
    static void Describe(engine::Schema<TargetStateContrlUI>& schema);

    /// "{0}/{1}", remaining and total.
    static std::string CountText(int remaining, int total);

    /// Replaces the markers with those of the round's scoring targets, numbered 1 to n in the manager's order, and
    /// sets them off.
    void OnWaveInit(TargetManager& manager, int round);
    void OnReset(TargetManager& manager, int round, int count);
    void Init(TargetManager& manager, int round, int count);
    void OnTargetActive();
    /// Shows the round's count as both numbers.
    void SetTargetCount(TargetManager& manager, int round);
    /// The start cue and its sound.
    void OnReady();
    /// Retires the target's marker; a target without one is ignored.
    void OnTargetDie(const TargetObject& target);
    /// Re-times the moving signs after their targets' speed ratio changed.
    void OnChangeTargetSpeed();
    /// Holds or lets go the markers' delayed signs and moves, and the targets' delayed starts.
    void OnPauseOrStart(bool isPause);
    void ShowOrHideTapTips(bool show);
    /// Hides every edge arrow.
    void OnGameOver();

    /// A marker's sign has arrived or its target has died: one fewer is left.
    void CountDownOne();

    int CurrentRoundTargetCount() const { return currRoundTargetCount; }
    int ResidueTargetCount() const { return residueTargetCount; }

    void Start() override;
    void OnDestroy() override;
    void Validate() const override;

private:
    struct Marker {
        engine::Ref<TargetObject> target;
        engine::Ref<TargetItemUI> item;
    };

    void FindCamera();
    void ShowCount(int remaining, int total);

    engine::Ref<engine::Transform> slider;
    engine::Ref<engine::RectTransform> startPos, endPos;
    engine::Ref<engine::Text> targetCount;
    engine::Ref<engine::Object> tapTips;
    engine::Ref<engine::ClipPlayer> goAni, tapAni;

    /// The markers of the current round, in its order.
    std::vector<Marker> dicTargetSign;
    int currRoundTargetCount = 0;
    int residueTargetCount = 0;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Canvas> mCanvas;
};

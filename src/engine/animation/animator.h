#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose_mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// Where an animator stands at one moment.
struct AnimatorStateInfo {
    bool Is(std::string_view stateName) const { return name == stateName; }

    /// Empty without a controller.
    std::string name;
    /// 1 after playing through once. It counts on past the end, and below 0 when played backwards.
    float normalizedTime = 0;
    /// Seconds for one pass at the state's present speed (at speed 1 while that is 0).
    float length = 0;
};

/// Runs a controller's state machine on its node and those below it, and fires the clips' events.
///
/// It takes at most one transition a step, so each state is current for a step at least. A state is current from
/// the beginning of the fade into it. What the current clips do not move returns to its rest value. Disabling the
/// animator pauses it; deactivating its object also clears the triggers and makes it start afresh.
/// Unknown parameters read as 0, and setting one does nothing.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    /// May be null.
    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    /// Starts afresh, with the new controller's initial parameters.
    void SetController(std::shared_ptr<AnimatorController> value);
    bool HasClip(std::string_view clipName) const;
    /// Seconds at speed 1; 0 when the controller has no such clip.
    float ClipLength(std::string_view clipName) const;

    /// A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    bool HasState(std::string_view state) const;
    /// Jumps there at once, also from that same state. An unknown state is warned of and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Fades to the state's start. Asked again while that fade runs, it does nothing.
    void CrossFade(std::string_view state, float seconds);
    AnimatorStateInfo CurrentState() const;
    bool IsIn(std::string_view state) const;
    bool IsFading() const { return layers.size() > 1; }

    /// A factor on every state; 0 freezes the animation.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Whether clips may move and turn the animator's own node.
    bool RootMotion() const { return rootMotion; }
    void SetRootMotion(bool value) { rootMotion = value; }

    /// What the loop does each step. With 0 seconds it shows the present frame at once.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

    /// For the loop.
    static void AdvanceAll();

private:
    /// A state that is current or still fading out.
    struct Layer {
        int state = 0;
        double time = 0;
        /// Its share of the pose, against all earlier layers together.
        float blend = 1, fadeSeconds = 0;
        bool atStart = true;
    };

    const AnimatorController::State& StateOf(const Layer& layer) const { return controller->states[layer.state]; }
    float SpeedOf(const AnimatorController::State& state) const;
    float Parameter(int index) const;
    void SetParameter(int index, float value);

    int FindStateOrWarn(std::string_view state) const;
    void StartIfNeeded();
    void Enter(int state, float normalizedTime, float fadeSeconds);
    void AdvanceLayers(float seconds, std::vector<ClipEvent>& passed);
    void TakeTransition(double timeBefore);
    void Show();

    std::shared_ptr<AnimatorController> controller;
    float speed = 1;
    bool rootMotion = true;
    /// Ignores the time scale.
    bool realTime = false;

    /// Empty until one is set.
    std::vector<float> parameters;
    /// The last is the current state. Empty before the start.
    std::vector<Layer> layers;
    PoseMixer mixer;
};

}  // namespace engine

/*
 * Plays a controller's states as a stack of layers, the last of which is the current state and
 * fades in over those below. `Advance` moves the layers and gathers their events, takes at most
 * one transition, shows the blended pose and only then fires the events. An empty stack means that
 * the machine has not started, and an empty parameter list that the controller's initial values
 * still hold. State behaviours and event receivers can call back into the animator, which is why
 * the order of steps matters.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/state_behaviour.h"
#include "engine/scene/active_list.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int kNone = AnimatorController::kNone;
/// A burst of interrupted fades must not pile up.
constexpr std::size_t kMaxLayers = 4;

ActiveList<Animator> animators;

/// A looping state offers an exit time of up to 1 once in each loop; any other from that time on.
bool ReachedExit(const AnimatorController::State& state, float exitTime, double before, double now) {
    // Counts the lengths played beyond the exit time, in either direction. With length 2 and exit
    // time 0.75, going from 1.4 to 1.6 gives -0.05 and 0.05; the floor changes, so the exit is
    // offered. From 1.6 to 1.7 it is not, and from 3.4 to 3.6 it is again.
    const auto sinceExit = [&](double time) { return (std::abs(time) + Time::kTolerance) / state.Length() - exitTime; };
    if (sinceExit(now) < 0) return false;
    const bool loops = state.clip && state.clip->wrap == WrapMode::Loop;
    // `before == 0` covers the first step: with an exit time of 0 both floors would be 0 and the
    // offer would be missed.
    return !loops || exitTime > 1 || before == 0 || std::floor(sinceExit(now)) != std::floor(sinceExit(before));
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("rootMotion", &Animator::rootMotion)
        .Field("realTime", &Animator::realTime);
}

// Parameters and layers hold indices into the old controller, so both must go before the new one
// starts.
void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    controller = std::move(value);
    parameters.clear();
    layers.clear();
    if (Running()) StartIfNeeded();
}

bool Animator::HasClip(std::string_view clipName) const {
    return controller && controller->FindClip(clipName);
}

float Animator::ClipLength(std::string_view clipName) const {
    const auto clip = controller ? controller->FindClip(clipName) : nullptr;
    return clip ? clip->Length() : 0;
}

float Animator::Parameter(int index) const {
    return parameters.empty() ? controller->parameters[index].initial : parameters[index];
}

void Animator::SetParameter(int index, float value) {
    // The first write copies all initial values, so that every index of the controller is valid
    // from then on.
    if (parameters.empty()) {
        for (const auto& parameter : controller->parameters) parameters.push_back(parameter.initial);
    }
    parameters[index] = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = controller ? controller->FindParameter(name) : kNone;
    if (index != kNone) SetParameter(index, value);
}

float Animator::GetFloat(std::string_view name) const {
    const int index = controller ? controller->FindParameter(name) : kNone;
    return index == kNone ? 0 : Parameter(index);
}

bool Animator::HasState(std::string_view state) const {
    return controller && controller->FindState(state) != kNone;
}

int Animator::FindStateOrWarn(std::string_view state) const {
    const int index = controller ? controller->FindState(state) : kNone;
    if (index == kNone) Log::Warning("{}: the animator has no state \"{}\"", Path(), state);
    return index;
}

// Cuts to the state and restarts it if it is already playing. The time is in lengths of the state:
// 0.5 in a state of 2 seconds starts at 1 second.
void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = FindStateOrWarn(state);
    if (index == kNone) return;
    StartIfNeeded();
    Enter(index, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const int index = FindStateOrWarn(state);
    if (index == kNone) return;
    StartIfNeeded();
    // A fade already heading for this state goes on, so calling this each frame does not start it
    // over.
    if (!IsFading() || layers.back().state != index) Enter(index, 0, seconds);
}

float Animator::SpeedOf(const AnimatorController::State& state) const {
    return state.speed * (state.speedParameter == kNone ? 1 : Parameter(state.speedParameter));
}

// Before the start this describes the start state at time 0. The time is not wrapped, so a loop
// reads 2.5 midway through its third round. A length of 2 at pace 0.5 is reported as 4; at pace 0
// it stays 2.
AnimatorStateInfo Animator::CurrentState() const {
    if (!controller) return {};
    const Layer current = layers.empty() ? Layer{controller->start} : layers.back();
    const auto& state = StateOf(current);
    const float pace = std::abs(SpeedOf(state) * speed);
    return {state.name, static_cast<float>(current.time / state.Length()), state.Length() / (pace > 0 ? pace : 1)};
}

bool Animator::IsIn(std::string_view state) const {
    return controller && controller->states[layers.empty() ? controller->start : layers.back().state].name == state;
}

void Animator::StartIfNeeded() {
    if (!controller || !layers.empty()) return;
    const auto machine = controller;
    // This layer makes the stack non-empty before the behaviours run, so a `Play` from one of them
    // does not start the machine again.
    layers.push_back({machine->start});
    for (const StateBehaviour* behaviour : machine->behaviours) behaviour->OnMachineEnter(*this);
    // A behaviour may have set another controller, for which the start state's index would mean
    // nothing.
    if (controller == machine) Enter(machine->start, 0, 0);
}

void Animator::Enter(int state, float normalizedTime, float fadeSeconds) {
    // Holding the controller keeps `entered` valid while a behaviour replaces it.
    const auto machine = controller;
    const auto& entered = machine->states[state];
    if (fadeSeconds <= 0) layers.clear();
    if (layers.size() == kMaxLayers) layers.erase(layers.begin());
    // The bottom layer is opaque from the start. Any layer with a blend below 1 therefore has a
    // fade time above 0, which `AdvanceLayers` divides by.
    layers.push_back({state, normalizedTime * entered.Length(), layers.empty() ? 1.0f : 0.0f, fadeSeconds});
    for (const StateBehaviour* behaviour : entered.behaviours) behaviour->OnStateEnter(*this, CurrentState());
}

void Animator::Advance(float seconds) {
    StartIfNeeded();
    if (layers.empty()) return;

    std::vector<ClipEvent> passed;
    const double timeBefore = layers.back().time;
    AdvanceLayers(seconds * speed, passed);
    // The transition comes before `Show`, so the new state takes part in this frame's pose. Events
    // of the state just left are already gathered and still fire.
    TakeTransition(timeBefore);
    Show();
    for (const ClipEvent& event : passed) {
        // An earlier event may have destroyed this animator. The events are copies, so a change of
        // controller does not affect them.
        if (Alive()) event.Fire(GetObject());
    }
}

void Animator::AdvanceLayers(float seconds, std::vector<ClipEvent>& passed) {
    for (Layer& layer : layers) {
        const auto& state = StateOf(layer);
        const double from = std::exchange(layer.time, layer.time + seconds * SpeedOf(state));
        if (state.clip) state.clip->CollectEvents(from, layer.time, layer.atStart, state.clip->wrap, passed);
        // An animator held still at its start keeps the mark, so an event at time 0 fires once it
        // moves.
        if (layer.time != from) layer.atStart = false;
        // Follows the animator's speed but not the state's: a step of 0.1 in a fade of 0.5 adds
        // 0.2.
        if (layer.blend < 1) layer.blend = Clamp01(layer.blend + std::abs(seconds) / layer.fadeSeconds);
    }
    // Finds the topmost layer that has faded in fully and drops those beneath, which would get no
    // weight.
    for (std::size_t i = layers.size(); i-- > 1;) {
        if (layers[i].blend < 1) continue;
        layers.erase(layers.begin(), layers.begin() + i);
        break;
    }
}

void Animator::TakeTransition(double timeBefore) {
    const Layer current = layers.back();
    const auto& state = StateOf(current);
    const auto holds = [this](const auto& condition) { return condition.Holds(Parameter(condition.parameter)); };
    // The first transition that fits wins, so their order is their priority. One with neither exit
    // time nor conditions is taken at once.
    for (const auto& transition : state.transitions) {
        if (transition.exitTime && !ReachedExit(state, *transition.exitTime, timeBefore, current.time)) continue;
        if (!std::ranges::all_of(transition.conditions, holds)) continue;

        for (const auto& condition : transition.conditions) {
            // Only the transition taken uses up its triggers, and does so before `Enter`, so a
            // behaviour can set one again.
            if (controller->parameters[condition.parameter].isTrigger) SetParameter(condition.parameter, 0);
        }
        Enter(transition.to, 0, transition.fadeSeconds);
        return;
    }
}

void Animator::Show() {
    float left = 1;
    for (std::size_t i = layers.size(); i-- > 0;) {
        // Each layer takes its blend of what those above left, and the bottom one takes the rest.
        // Blends of 1, 0.5 and 0.25 from the bottom up give 0.375, 0.375 and 0.25.
        const float weight = i == 0 ? left : left * layers[i].blend;
        left -= weight;
        if (const auto& clip = StateOf(layers[i]).clip) {
            mixer.Add(*GetTransform(), clip, clip->Wrapped(layers[i].time, clip->wrap), weight);
        }
    }
    mixer.Apply(PoseMixer::Remainder::Rest, rootMotion);
}

void Animator::OnEnable() {
    animators.Add(this);
    StartIfNeeded();
}

void Animator::OnDisable() {
    animators.Remove(this);
    // Switching off the component alone keeps the state for later. When the object itself is
    // inactive the machine starts anew next time, with pending triggers cleared but other
    // parameters kept.
    if (GetObject()->ActiveInHierarchy()) return;
    layers.clear();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (controller->parameters[i].isTrigger) parameters[i] = 0;
    }
}

void Animator::Validate() const {
    if (!controller) return;
    for (const auto& clip : controller->Clips()) clip->Validate(*GetTransform());
}

void Animator::AdvanceAll() {
    animators.ForEach([](Animator& animator) {
        Guarded(&animator, [&] { animator.Advance(animator.realTime ? Time::RealDelta() : Time::Delta()); });
    });
}

}  // namespace engine

/*
 * Samples a clip's tracks and works out which events a stretch of play passes. A player keeps one
 * running time that is never wrapped: `Wrapped` turns it into a moment for `At`, while
 * `CollectEvents` takes it as it is, because it has to count the loops. Events are only gathered
 * here and fired later by the player. `Validate` uses the same lookups as playing does, so content
 * that passes it finds its nodes and receivers on that tree.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {
namespace {

Object* Receiver(Object& node, std::string_view method) {
    if (node.HasMethod(method)) return &node;
    const Ref<Transform> parent = node.GetTransform()->Parent();
    return parent ? Receiver(parent->Node(), method) : nullptr;
}

}  // namespace

// `upper_bound` finds the first key later than `time`, so of two keys at one moment the second
// wins at once, which makes a jump. With keys at 0 and 0.5, a time of 0.25 gives 0.5 of the way
// before easing. The divisor is never zero, since `next` is strictly later than the key before it.
Channels ClipTrack::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    Channels value = next == keys.begin() ? next->value : std::prev(next)->value;
    if (next != keys.begin() && next != keys.end()) {
        const float since = std::prev(next)->time;
        const float t = Eased(next->ease, (time - since) / (next->time - since));
        if (quaternionKeys) {
            return std::bit_cast<Channels>(Slerp(std::bit_cast<Quat>(value), std::bit_cast<Quat>(next->value), t));
        }
        for (std::size_t i = 0; i < value.size(); ++i) value[i] += (next->value[i] - value[i]) * t;
    }
    // Angles are blended as plain numbers and converted only here. From 0 to 360 the track passes
    // 180 halfway; two quaternions would be the same rotation.
    return eulerKeys ? std::bit_cast<Channels>(Quat::Euler(value[0], value[1], value[2])) : value;
}

Transform* ClipTrack::FindNode(const Transform& root) const {
    if (node == ".") return root.GetTransform().Get();
    const Ref<Transform> exact = root.Find(node);
    return exact ? exact.Get() : root.FindDeep(node).Get();
}

void ClipEvent::Fire(Ref<Object> node) const {
    if (!node) return;
    Guarded(node.Get(), [&] {
        if (Object* receiver = Receiver(*node, method)) {
            receiver->Call(method, argument);
        } else {
            Log::Warning("{}: nothing receives the clip event {}", node->Path(), method);
        }
    });
}

// A ping-pong of length 2 has a period of 4, so time 3 has phase 3 and shows moment 1 on the way
// back. `floor` keeps the phase positive for backward play: a loop of length 2 shows 1.5 at time
// -0.5.
float AnimationClip::Wrapped(double time, WrapMode mode) const {
    if (length <= 0) return 0;
    const bool repeats = mode == WrapMode::Loop || mode == WrapMode::PingPong;
    if (!repeats) return Clamp(static_cast<float>(time), 0.0f, length);

    const double period = mode == WrapMode::Loop ? length : 2.0 * length;
    const double phase = time - std::floor(time / period) * period;
    return static_cast<float>(phase > length ? period - phase : phase);
}

void AnimationClip::CollectEvents(double from, double to, bool fromStart, WrapMode mode,
                                  std::vector<ClipEvent>& passed) const {
    if (events.empty() || from == to) return;

    // Distances are measured from `from` along the direction of play.
    const double direction = to > from ? 1 : -1;
    // An event up to the tolerance beyond `to` counts now, and the next step, starting at that
    // `to`, leaves it out. Steps that join up therefore neither lose nor repeat one.
    const double nearest = fromStart ? -Time::kTolerance : Time::kTolerance;
    const double farthest = std::abs(to - from) + Time::kTolerance;
    std::vector<std::pair<double, const ClipEvent*>> met;
    const auto meet = [&](const ClipEvent& event, double at) {
        const double distance = (at - from) * direction;
        if (distance > nearest && distance <= farthest) met.emplace_back(distance, &event);
    };

    if (length > 0 && (mode == WrapMode::Loop || mode == WrapMode::PingPong)) {
        // Starting on a boundary between two loops is not a visit to the one behind it.
        const double low = std::min(from, to), high = std::max(from, to);
        const double slack = Time::kTolerance, startSlack = fromStart ? -slack : slack;
        // For a loop of length 2 started at 0 this gives loop 0. Loop -1 would put an event at
        // time 2 on moment 0 and fire it at once.
        const auto firstLoop = static_cast<long>(std::floor((low - (to > from ? startSlack : slack)) / length));
        const auto lastLoop = static_cast<long>(std::floor((high + (to > from ? slack : startSlack)) / length));
        for (long loop = firstLoop; loop <= lastLoop; ++loop) {
            const bool returning = mode == WrapMode::PingPong && loop % 2 != 0;
            for (const ClipEvent& event : events) {
                if (returning && (event.time == 0 || event.time == length)) continue;  // The turns are passed once.
                meet(event, static_cast<double>(length) * loop + (returning ? length - event.time : event.time));
            }
        }
    } else {
        for (const ClipEvent& event : events) meet(event, event.time);
    }

    // Equal distances keep their order in the sort, so reversing first makes simultaneous events
    // come in the opposite order when playing backwards.
    if (to < from) std::ranges::reverse(met);
    std::ranges::stable_sort(met, {}, [](const auto& entry) { return entry.first; });
    for (const auto& entry : met) passed.push_back(*entry.second);
}

// Stops at the first problem. An event's receiver may also be an ancestor above `root`, as when it
// fires.
void AnimationClip::Validate(const Transform& root) const {
    const auto fail = [&](const std::string& where, const std::string& problem) {
        throw ContentError(
            fmt::format("{}: clip \"{}\" on {}: {}", where.empty() ? path : where, name, root.Path(), problem));
    };
    for (const auto& track : tracks) {
        const Transform* node = track->FindNode(root);
        if (!node) fail(track->where, fmt::format("there is no node \"{}\"", track->node));
        const Property property = Property::Find(node->Node(), track->property);
        if (!property || track->channel >= property.ChannelCount()) {
            fail(track->where, fmt::format("\"{}\" has no such \"{}\" to animate", track->node, track->property));
        }
    }
    for (const ClipEvent& event : events) {
        const Object* receiver = Receiver(root.Node(), event.method);
        if (!receiver) fail(event.where, fmt::format("no component has the method \"{}\"", event.method));
        try {
            receiver->CheckCall(event.method, event.argument);
        } catch (const std::exception& error) {
            fail(event.where,
                 fmt::format("the method \"{}\" cannot take this argument: {}", event.method, error.what()));
        }
    }
}

}  // namespace engine

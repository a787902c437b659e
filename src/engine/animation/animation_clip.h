#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/property.h"
#include "engine/core/value.h"
#include "engine/resources/asset.h"

namespace engine {

/// What happens at a clip's end. `Once` stops there; `Hold` goes on playing its last frame.
enum class WrapMode { Once, Loop, PingPong, Hold };

/// The keys of one property of one node.
struct ClipTrack {
    struct Key {
        float time = 0;
        Channels value{};
        /// Of the way from the previous key to this one.
        Ease ease = Ease::Linear;
    };
    static constexpr int kAllChannels = -1;

    /// Level before the first key and after the last. A rotation comes as a quaternion.
    Channels At(float time) const;
    /// Null when the node is not under `root`.
    Transform* FindNode(const Transform& root) const;

    std::string node;
    /// As `Property::Find` takes it.
    std::string property;
    int channel = kAllChannels;
    /// The keys hold Euler angles that become a rotation, so a track can turn more than half a turn between two.
    bool eulerKeys = false;
    bool quaternionKeys = false;
    /// In order of time, and never empty.
    std::vector<Key> keys;
    /// Where it was written, for messages.
    std::string where;
};

/// A call of a declared method at a moment of a clip.
struct ClipEvent {
    /// Calls the components of `node`, or else of the nearest ancestor that has the method.
    void Fire(Ref<Object> node) const;

    float time = 0;
    std::string method;
    Value argument;
    std::string where;
};

/// Keyframes and events for a tree of nodes. docs/animation.md describes the format.
class AnimationClip : public Asset {
public:
    static constexpr std::string_view kExtension = ".clip";
    static std::shared_ptr<AnimationClip> Decode(std::string_view bytes);
    static std::shared_ptr<AnimationClip> FromValue(const Value& value);

    /// In seconds.
    float Length() const { return length; }
    const std::vector<std::shared_ptr<const ClipTrack>>& Tracks() const { return tracks; }
    const std::vector<ClipEvent>& Events() const { return events; }
    /// True for a model's clip: whatever it has no track for belongs in the rest pose.
    bool IsWholePose() const { return wholePose; }

    /// The moment of the clip that shows after playing for `time` seconds.
    float Wrapped(double time, WrapMode mode) const;
    /// Appends, in the order met, the events that playing from `from` to `to` passes: forwards or backwards, and
    /// once for every loop. One at `from` itself counts only with `fromStart`.
    void CollectEvents(double from, double to, bool fromStart, WrapMode mode, std::vector<ClipEvent>& passed) const;

    /// Throws a `ContentError` for a track or an event that would find nothing when played on `root`.
    void Validate(const Transform& root) const;

    /// What a player's state of this clip starts with.
    WrapMode wrap = WrapMode::Once;

private:
    void ReadTracks(const Value& nodes, Ease ease);
    void ReadEvents(const Value& list);

    float length = 0;
    bool wholePose = false;
    std::vector<std::shared_ptr<const ClipTrack>> tracks;
    std::vector<ClipEvent> events;
};

}  // namespace engine

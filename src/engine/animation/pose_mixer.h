#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// Blends weighted samples of clips and writes the result to the nodes under one root. A clip's tracks are bound
/// when it is first added; one that finds nothing is skipped, as is a node while it is away from its parent.
class PoseMixer {
public:
    /// What takes the share that the added clips leave of a property.
    enum class Remainder {
        /// The value it had when they began to move it. Once no clip has it, it stays as it is.
        Held,
        /// The value from before any clip. Once no clip has it, it returns there.
        Rest,
    };

    void Add(const Transform& root, const std::shared_ptr<AnimationClip>& clip, float time, float weight);
    /// Writes what was added since the last call. Without `moveRoot` the root keeps its position and rotation.
    void Apply(Remainder remainder, bool moveRoot = true);

private:
    struct Slot {
        Property property;
        Ref<Transform> node, parent;
        bool isRoot = false;
        Channels sum{}, weight{}, rest{}, held{};
        /// Bits by channel: written by the last `Apply`; away from the rest value.
        unsigned driven = 0, displaced = 0;
    };
    struct Binding {
        std::shared_ptr<AnimationClip> clip;
        std::vector<std::pair<const ClipTrack*, Slot*>> tracks;
    };

    const Binding& Bind(const Transform& root, const std::shared_ptr<AnimationClip>& clip);
    static void Write(Slot& slot, Remainder remainder);

    // Deques, because a hook run by a write may bind another clip.
    std::deque<Slot> slots;
    std::deque<Binding> bindings;
};

}  // namespace engine

/*
 * Add samples a clip's tracks and sums value times weight for each channel; Apply turns the sums
 * into values, writes them and clears them for the next round. Tracks of different clips that
 * drive one property share a slot, which is where they blend. Bindings and slots are kept, so the
 * nodes of a clip are looked up once.
 */
#include "engine/animation/pose_mixer.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/scene.h"

namespace engine {
namespace {

using Kind = Property::Kind;

/// A quaternion and its negative are one rotation; only those on the same side can be summed.
float SideOf(const Channels& quaternion, const Channels& sum) {
    return std::inner_product(quaternion.begin(), quaternion.end(), sum.begin(), 0.0f) < 0 ? -1.0f : 1.0f;
}

}  // namespace

const PoseMixer::Binding& PoseMixer::Bind(const Transform& root, const std::shared_ptr<AnimationClip>& clip) {
    if (const auto known = std::ranges::find(bindings, clip, &Binding::clip); known != bindings.end()) return *known;

    Binding& binding = bindings.emplace_back(Binding{clip, {}});
    for (const auto& track : clip->Tracks()) {
        Transform* node = track->FindNode(root);
        const Property property = node ? Property::Find(node->Node(), track->property) : Property();
        if (!property) continue;
        const auto known = std::ranges::find(slots, property, &Slot::property);
        Slot& slot =
            known != slots.end() ? *known : slots.emplace_back(Slot{property, node, node->Parent(), node == &root});
        binding.tracks.emplace_back(track.get(), &slot);
    }
    return binding;
}

void PoseMixer::Add(const Transform& root, const std::shared_ptr<AnimationClip>& clip, float time, float weight) {
    if (weight <= 0) return;
    for (const auto& [track, slot] : Bind(root, clip).tracks) {
        const Channels value = track->At(time);
        // The first rotation meets a zero sum, gets side 1 and so sets the side for those that
        // follow.
        const float side = slot->property.GetKind() == Kind::Rotation ? SideOf(value, slot->sum) : 1;
        for (int i = 0; i < 4; ++i) {
            if (track->channel != ClipTrack::kAllChannels && track->channel != i) continue;
            slot->sum[i] += value[i] * side * weight;
            slot->weight[i] += weight;
        }
    }
}

void PoseMixer::Apply(Remainder remainder, bool moveRoot) {
    // Indexed because a hook that appends slots invalidates deque iterators, though not references
    // such as `slot`.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        const Kind kind = slot.property.GetKind();
        const bool moves = kind == Kind::Position || kind == Kind::Rotation || kind == Kind::Euler;
        const bool writable = slot.property && (slot.isRoot ? moveRoot || !moves : slot.node->Parent() == slot.parent);
        if (writable) Write(slot, remainder);
        // Skipped slots are cleared too, or their samples would leak into the next call.
        slot.sum = slot.weight = {};
    }
}

void PoseMixer::Write(Slot& slot, Remainder remainder) {
    const bool toRest = remainder == Remainder::Rest;
    unsigned driven = 0;
    for (int i = 0; i < 4; ++i) driven |= slot.weight[i] > 0 ? 1u << i : 0;
    // Stores the new bits and compares them with the old: 0b011 after 0b001 leaves 0b010.
    const unsigned newlyDriven = driven & ~std::exchange(slot.driven, driven);
    const unsigned changed = toRest ? driven | slot.displaced : driven;
    if (changed == 0) return;

    // Angles read back from a rotation can flip, so those without a track stay as they were first found.
    const bool isEuler = slot.property.GetKind() == Kind::Euler;
    Channels value = isEuler && !newlyDriven ? slot.held : slot.property.Get();
    if (isEuler && newlyDriven) slot.held = value;
    for (int i = 0; i < 4; ++i) {
        if (newlyDriven >> i & 1) slot.held[i] = value[i];
        // Only a channel still at rest is recorded; a displaced one would give an animated value.
        if ((driven & ~slot.displaced) >> i & 1) slot.rest[i] = value[i];
    }
    // Under `Held` the bits pile up, so that a later `Rest` can still take those channels back.
    slot.displaced = toRest ? driven : slot.displaced | driven;

    const Channels& filler = toRest ? slot.rest : slot.held;
    const float side = slot.property.GetKind() == Kind::Rotation ? SideOf(filler, slot.sum) : 1;
    for (int i = 0; i < 4; ++i) {
        if (!(changed >> i & 1)) continue;
        const float weight = slot.weight[i];
        // Weights 0.25 on 4 and 0.5 on 10 give sum 6 and weight 0.75; a filler of 8 adds 2, making
        // 8. A weight of 1 or more is divided out instead, so 6 over 1.5 gives 4.
        value[i] = weight >= 1 ? slot.sum[i] / weight : slot.sum[i] + filler[i] * side * (1 - weight);
    }
    slot.sum = slot.weight = {};
    slot.property.Set(value);
}

}  // namespace engine

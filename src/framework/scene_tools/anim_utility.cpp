/*
 * Controls a clip player that may be missing: with a null player the calls do nothing, or return
 * zero or no value. Pausing sets the speed of each state to zero and notes the old speeds in a
 * component beside the player; resuming puts them back and empties the notes, so a second resume
 * changes nothing.
 */
#include "framework/scene_tools/anim_utility.h"

#include <map>

#include "engine/scene/object.h"

namespace AnimUtility {
namespace {

/// Stands beside a player that has been paused, and goes with it.
struct PausedSpeeds : engine::Component {
    std::map<std::string, float> Status;
};

engine::ClipState* StateOf(Player anim, std::string_view name) {
    return anim ? anim->State(name) : nullptr;
}

}  // namespace

void SetWrapMode(Player anim, std::string_view ani_name, engine::WrapMode mode) {
    if (engine::ClipState* state = StateOf(anim, ani_name)) state->wrap = mode;
}

void SetSpeed(Player anim, std::string_view anim_name, float speed) {
    if (engine::ClipState* state = StateOf(anim, anim_name)) state->speed = speed;
}

void SafePause(Player anim) {
    if (!anim) return;
    auto& speeds = anim->GetObject()->GetOrAddComponent<PausedSpeeds>()->Status;
    for (engine::ClipState& state : anim->States()) {
        const float speed = std::exchange(state.speed, 0.0f);
        // A second pause reads 0 and must not overwrite the note: a speed of 1.5 stays noted as
        // 1.5. A nonzero speed set in between replaces it.
        if (speed != 0 || !speeds.contains(state.Name())) speeds[state.Name()] = speed;
    }
}

void SafeResume(Player anim) {
    SafeResumeWithRemain(anim);
}

float SafeResumeWithRemain(Player anim) {
    const auto paused = anim ? anim->GetComponent<PausedSpeeds>() : nullptr;
    if (!paused) return 0;
    const auto speeds = std::exchange(paused->Status, {});
    float remaining = 0;
    for (engine::ClipState& state : anim->States()) {
        if (!speeds.contains(state.Name())) continue;
        state.speed = speeds.at(state.Name());
        // Each restored state overwrites this, so the last one decides: a length of 2 at time 0.5
        // gives 1.5, whatever the speed.
        remaining = state.Length() - static_cast<float>(state.time);
    }
    return remaining;
}

float SafePlay(Player anim, std::string_view ani_name) {
    if (!anim) return 0;
    if (anim->Play(ani_name)) return anim->Length(ani_name);
    // Falls back to the default clip when the named one does not play, and then returns that
    // clip's length.
    return anim->Play() ? anim->DefaultClip()->Length() : 0;
}

std::optional<std::string> SafeFirst(Player anim) {
    if (!anim || anim->States().empty()) return std::nullopt;
    return anim->States().front().Name();
}

void SafeStop(Player anim) {
    if (anim) anim->Stop();
}

void ResetPlay(Player anim, std::string_view ani_name) {
    Reset(anim, ani_name);
    // Reset ends with a stop, so the clip has to be started again.
    if (anim) anim->Play(ani_name);
}

void Reset(Player anictrl) {
    if (anictrl && anictrl->DefaultClip()) Reset(anictrl, anictrl->DefaultClip()->name);
}

void Reset(Player anictrl, std::string_view ani_name) {
    if (!anictrl) return;
    anictrl->Rewind(ani_name);
    anictrl->Play(ani_name);
    // Applies the rewound clip's pose at once, while it is still playing; after the stop there
    // would be nothing to sample.
    anictrl->Sample();
    anictrl->Stop();
}

}  // namespace AnimUtility

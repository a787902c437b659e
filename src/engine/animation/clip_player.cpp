/*
 * Plays named clips by keeping a time and a weight for each and mixing those that are playing into
 * one pose. `Play` and `CrossFade` only set flags, weights and rates; `Advance` then moves times
 * and weights, shows the pose, stops what has ended and fires the events passed, in that order.
 * The list of states is built on first use by `All`, so code that may come first must go through
 * it or `Find`. Enabled players stand in a shared list that `AdvanceAll` walks.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

#include "engine/scene/active_list.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

ActiveList<ClipPlayer> players;

}  // namespace

// The fade rate may stay, since `CrossFade` sets it anew before the clip plays again.
void ClipState::Stop() {
    playing = false;
    time = 0;
    weight = 0;
}

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
    schema.Field("clip", &ClipPlayer::clip)
        .Field("clips", &ClipPlayer::clips)
        .Field("autoPlay", &ClipPlayer::autoPlay)
        .Field("realTime", &ClipPlayer::realTime);
}

// The default clip comes first only when it is missing from `clips`; otherwise it keeps its place
// there. A list keeps pointers handed out by `State` valid while other clips come and go.
std::list<ClipState>& ClipPlayer::All() const {
    // A flag rather than a test for emptiness, so that authored clips do not come back after all
    // have been removed.
    if (std::exchange(statesMade, true)) return states;
    if (clip && std::ranges::find(clips, clip) == clips.end()) states.emplace_back(clip->name, clip);
    for (const auto& authored : clips) {
        if (authored) states.emplace_back(authored->name, authored);
    }
    return states;
}

ClipState* ClipPlayer::Find(std::string_view name) const {
    const auto found = std::ranges::find(All(), name, &ClipState::name);
    return found == states.end() ? nullptr : &*found;
}

// Looks for the clip itself, as it may have been added under another name. No state holds a null
// clip, so without a default this returns false.
bool ClipPlayer::Play() {
    const auto state = std::ranges::find(All(), clip, &ClipState::clip);
    return state != states.end() && Play(state->name);
}

bool ClipPlayer::Play(std::string_view name) {
    return CrossFade(name, 0);
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    ClipState* chosen = Find(name);
    if (!chosen) return false;

    for (ClipState& other : states) {
        if (&other == chosen || !other.playing) continue;
        if (seconds > 0) {
            // The rate is for a full weight: with a fade of 0.4 seconds, a clip at weight 0.5
            // loses 2.5 a second and is gone after 0.2.
            other.weightPerSecond = -1 / seconds;
        } else {
            other.Stop();
        }
    }
    if (!chosen->playing) {
        chosen->playing = chosen->atStart = true;
        // At time 0 a clip played backwards would already be at its end.
        if (chosen->speed < 0 && chosen->time == 0) chosen->time = chosen->Length();
    }
    // A clip that was fading out turns round here and rises from the weight it still has.
    chosen->weightPerSecond = seconds > 0 ? 1 / seconds : 0;
    if (seconds <= 0) chosen->weight = 1;
    return true;
}

void ClipPlayer::Stop() {
    for (ClipState& state : All()) state.Stop();
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* state = Find(name)) state->Stop();
}

void ClipPlayer::Rewind() {
    for (const ClipState& state : All()) Rewind(state.name);
}

void ClipPlayer::Rewind(std::string_view name) {
    if (ClipState* state = Find(name)) {
        state->time = 0;
        state->atStart = true;
    }
}

void ClipPlayer::Sample() {
    bool wholePose = false;
    for (const ClipState& state : All()) {
        if (!state.playing) continue;
        mixer.Add(*GetTransform(), state.clip, state.clip->Wrapped(state.time, state.wrap), state.weight);
        // A single whole-pose clip among those playing decides the remainder for the entire mix.
        wholePose |= state.clip->IsWholePose();
    }
    mixer.Apply(wholePose ? PoseMixer::Remainder::Rest : PoseMixer::Remainder::Held);
}

// Reads `states` directly: before the list is made, nothing can be playing.
bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(states, &ClipState::playing);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const ClipState* state = Find(name);
    return state && state->playing;
}

float ClipPlayer::Length(std::string_view name) const {
    const ClipState* state = Find(name);
    return state ? state->Length() : 0;
}

ClipState* ClipPlayer::State(std::string_view name) {
    return Find(name);
}

std::list<ClipState>& ClipPlayer::States() {
    return All();
}

int ClipPlayer::ClipCount() const {
    return static_cast<int>(All().size());
}

std::shared_ptr<AnimationClip> ClipPlayer::GetClip(std::string_view name) const {
    const ClipState* state = Find(name);
    return state ? state->clip : nullptr;
}

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> added, std::string name) {
    if (!added) return;
    if (name.empty()) name = added->name;
    // This also makes the authored list before the new clip is appended. A replacement goes to the
    // end, stopped and at speed 1.
    RemoveClip(name);
    states.emplace_back(std::move(name), std::move(added));
}

void ClipPlayer::RemoveClip(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &ClipState::name);
    if (found != states.end()) states.erase(found);
}

void ClipPlayer::SetDefaultClip(std::shared_ptr<AnimationClip> value) {
    // `All` runs before the member changes, so the former default clip stays in the list.
    if (std::ranges::count(All(), value, &ClipState::clip) == 0) AddClip(value);
    clip = std::move(value);
}

void ClipPlayer::SetAutoPlay(bool value) {
    autoPlay = value;
    if (autoPlay && Running() && !IsPlaying()) Play();
}

void ClipPlayer::OnEnable() {
    players.Add(this);
    // A clip started before the player was enabled goes on instead of giving way to the default.
    if (autoPlay && !IsPlaying()) Play();
}

void ClipPlayer::OnDisable() {
    players.Remove(this);
    Stop();
}

void ClipPlayer::Validate() const {
    for (const ClipState& state : All()) {
        // `Find` returns the first of that name, so another address means that this one is a
        // duplicate.
        if (Find(state.name) != &state) throw ContentError(Path() + " has two clips named \"" + state.name + '"');
        state.clip->Validate(*GetTransform());
    }
}

void ClipPlayer::Advance(float seconds) {
    // Events wait here until the loops are over, because a handler may add or remove clips.
    std::vector<ClipEvent> passed;
    for (ClipState& state : states) {
        if (!state.playing) continue;
        const double from = std::exchange(state.time, state.time + seconds * state.speed);
        state.clip->CollectEvents(from, state.time, state.atStart, state.wrap, passed);
        // A clip at speed 0 stays at its start until its time first moves.
        if (state.time != from) state.atStart = false;
        // Clamping makes a finished fade exactly 0, which the test for `fadedOut` relies on.
        state.weight = Clamp01(state.weight + state.weightPerSecond * seconds);
    }
    // Must come before the stops, which reset time and weight and would lose the last frame.
    Sample();

    // Ended clips stop before their events fire, so that an event can play one again.
    for (ClipState& state : states) {
        // At speed 0 neither end counts as reached.
        const bool atEnd = state.speed > 0 ? state.time + Time::kTolerance >= state.Length()
                                           : state.speed < 0 && state.time <= Time::kTolerance;
        // Weight 0 alone is not enough, as a clip that begins to fade in has it too.
        const bool fadedOut = state.weight == 0 && state.weightPerSecond < 0;
        if (state.playing && (fadedOut || (atEnd && state.wrap == WrapMode::Once))) state.Stop();
    }
    for (const ClipEvent& event : passed) {
        // Asked before each event, since the one before may have destroyed this player.
        if (Alive()) event.Fire(GetObject());
    }
}

void ClipPlayer::AdvanceAll() {
    players.ForEach([](ClipPlayer& player) {
        // An idle player is not sampled again, so its last frame stays.
        if (!player.IsPlaying()) return;
        Guarded(&player, [&] { player.Advance(player.realTime ? Time::RealDelta() : Time::Delta()); });
    });
}

}  // namespace engine

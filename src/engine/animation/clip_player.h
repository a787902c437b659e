#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/pose_mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// One named clip of a player. Its time, speed and wrap mode may be set at any moment.
class ClipState {
public:
    ClipState(std::string name, std::shared_ptr<AnimationClip> clip)
        : wrap(clip->wrap), name(std::move(name)), clip(std::move(clip)) {}

    const std::string& Name() const { return name; }
    const std::shared_ptr<AnimationClip>& Clip() const { return clip; }
    float Length() const { return clip->Length(); }
    bool Playing() const { return playing; }
    /// Also rewinds.
    void Stop();

    /// Seconds played; it runs past the length of a clip that repeats or holds.
    double time = 0;
    /// Negative plays backwards, 0 pauses. It outlasts stopping.
    float speed = 1;
    WrapMode wrap;

private:
    friend class ClipPlayer;

    std::string name;
    std::shared_ptr<AnimationClip> clip;
    bool playing = false, atStart = false;
    float weight = 0, weightPerSecond = 0;
};

/// Plays named clips on its node and those below it, and fires their events. A clip that ends leaves its last
/// frame standing. Deactivating the object or disabling the player stops every clip.
class ClipPlayer : public Component {
public:
    static constexpr float kDefaultFadeSeconds = 0.3f;

    static void Describe(Schema<ClipPlayer>& schema);

    /// Plays the default clip; false when there is none.
    bool Play();
    /// Stops the other clips. A clip that is already playing goes on where it is, and one with a negative speed and
    /// no time set starts from its end. False, with nothing changed, for an unknown name. The first frame shows
    /// by the end of the step.
    bool Play(std::string_view name);
    /// Like `Play`, but the clip takes over gradually.
    bool CrossFade(std::string_view name, float seconds = kDefaultFadeSeconds);
    /// Stopping rewinds too.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    /// Shows the playing clips' present frames at once, and fires nothing.
    void Sample();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// 0 for an unknown name.
    float Length(std::string_view name) const;

    /// Null for an unknown name. It lasts until that clip is removed or replaced.
    ClipState* State(std::string_view name);
    /// In the order authored and added.
    std::list<ClipState>& States();
    int ClipCount() const;
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    /// Under `name`, or its own when that is empty; it replaces a clip of that name. Null is ignored.
    void AddClip(std::shared_ptr<AnimationClip> added, std::string name = "");
    void RemoveClip(std::string_view name);

    const std::shared_ptr<AnimationClip>& DefaultClip() const { return clip; }
    /// Adds it if the player does not have it yet.
    void SetDefaultClip(std::shared_ptr<AnimationClip> value);
    /// Whether the default clip starts whenever the player is enabled. Switched on while the player runs and plays
    /// nothing, it starts now.
    void SetAutoPlay(bool value);

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

    /// For the loop.
    static void AdvanceAll();

private:
    std::list<ClipState>& All() const;
    ClipState* Find(std::string_view name) const;
    void Advance(float seconds);

    /// The default clip. It need not be among `clips`.
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool autoPlay = false;
    /// Ignores the time scale.
    bool realTime = false;

    /// Made on first use: an object that was never active is asked for its clips too.
    mutable std::list<ClipState> states;
    mutable bool statesMade = false;
    PoseMixer mixer;
};

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

class StateBehaviour;

/// The states, parameters and transitions that an `Animator` runs. One made from a `base` with other clips is a
/// controller like any other. docs/animation.md describes the format.
class AnimatorController : public Asset {
public:
    static constexpr std::string_view kExtension = ".animator";
    static constexpr int kNone = -1;

    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater, AtMost, AtLeast };

        bool Holds(float value) const;

        int parameter = 0;
        Test test = Test::NotEqual;
        float operand = 0;
    };
    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        /// The share of the state that must have played.
        std::optional<float> exitTime;
        float fadeSeconds = 0;
    };
    struct State {
        /// In seconds at speed 1. A state without a clip lasts a second.
        float Length() const { return clip && clip->Length() > 0 ? clip->Length() : 1; }

        std::string name;
        /// May be null.
        std::shared_ptr<AnimationClip> clip;
        float speed = 1;
        int speedParameter = kNone;
        /// The first that applies is taken. Those from any state stand first.
        std::vector<Transition> transitions;
        /// The machine's, then its own.
        std::vector<const StateBehaviour*> behaviours;
    };

    static std::shared_ptr<AnimatorController> Decode(std::string_view bytes);
    static std::shared_ptr<AnimatorController> FromValue(const Value& value);

    /// The clips of the states, in the states' order.
    std::vector<std::shared_ptr<AnimationClip>> Clips() const;
    /// The first with that name, or null.
    std::shared_ptr<AnimationClip> FindClip(std::string_view clipName) const;
    /// Indices, or `kNone`.
    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;

    std::vector<Parameter> parameters;
    /// Never empty.
    std::vector<State> states;
    int start = 0;
    /// The machine's and its states', each once.
    std::vector<const StateBehaviour*> behaviours;
};

}  // namespace engine

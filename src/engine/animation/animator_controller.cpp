/*
 * Builds a controller from a parsed value, turning the names in it into indices so that running
 * the machine needs no text lookups. `FromValue` picks one of two ways: `ReadMachine` reads a
 * whole machine, and `ReadOverride` copies a finished controller and swaps clips in it. Each name
 * is looked up in what has been read so far, so parameters must come before states and states
 * before transitions. A name that is not found is reported through `Fail` on the value that holds
 * it.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/state_behaviour.h"
#include "engine/core/text.h"
#include "engine/scene/codec.h"

namespace engine {
namespace {

using Controller = AnimatorController;
using Test = Controller::Condition::Test;

// With duplicate names the first item wins, so a later one cannot be reached by its name.
template <class Item>
int IndexOf(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? Controller::kNone : static_cast<int>(found - items.begin());
}

/// A single item may be written without the brackets.
std::vector<Value> OneOrMany(const Value& value) {
    // Null goes the way of the lists, so that it is not wrapped as an item of its own.
    return value.IsList() || value.IsNull() ? value.AsList() : std::vector{value};
}

// Serves for one controller: both `Read` methods fill and return the same object, so each reader
// is used once.
class ControllerReader {
public:
    explicit ControllerReader(const Value& source) : source(source), model(source["model"].AsText()) {}

    // A state's `speedParameter` needs the parameters to be there already. Transitions wait until
    // all states exist, since their targets may stand later in the map.
    std::shared_ptr<Controller> ReadMachine() {
        source.AllowOnly({"name", "model", "parameters", "behaviours", "states", "start", "transitions"});
        for (const Value& parameter : source["parameters"].AsMap()) AddParameter(parameter);
        for (const Value& state : source.Require("states").AsMap()) AddState(state);
        if (controller->states.empty()) source.Fail("a controller needs a state");
        if (const Value* start = source.Find("start")) controller->start = StateNamed(*start, start->AsText());

        // Two passes put the transitions from any state at the front of each state's list,
        // whatever their order in the source. With A to B written before any to C, state A gets C
        // first and then B.
        for (const bool fromAny : {true, false}) {
            for (const Value& transition : source["transitions"].AsList()) {
                const Value& from = transition.Require("from");
                // Only the plain text "any" has the special meaning. Inside a list it is looked up
                // as a state's name.
                if ((from.IsText() && from.AsText() == "any") == fromAny) AddTransition(transition, fromAny);
            }
        }
        return controller;
    }

    std::shared_ptr<Controller> ReadOverride() {
        source.AllowOnly({"name", "model", "base", "clips"});
        const auto base = Read<std::shared_ptr<Controller>>(source["base"]);
        // The copied states still share their clips with the base. Replacing a clip below changes
        // the pointer in this copy alone, and the copied indices hold because no state is added or
        // moved.
        if (!base) source.Fail("\"base\" must name a controller");
        *controller = *base;
        // The path came along with the copy and belongs to the base.
        controller->path.clear();
        for (const Value& clip : source["clips"].AsMap()) {
            // The key is the name of the state, not of the clip it had in the base.
            controller->states[StateNamed(clip, clip.Key())].clip = ReadClip(clip, clip.Key());
        }
        return controller;
    }

private:
    // Callers use the result as an index unchecked, so this relies on `Fail` not returning. The
    // same goes for `ParameterNamed`.
    int StateNamed(const Value& place, const std::string& name) const {
        const int state = controller->FindState(name);
        if (state == Controller::kNone) place.Fail("there is no state \"" + name + '"');
        return state;
    }

    int ParameterNamed(const Value& place, const std::string& name) const {
        const int parameter = controller->FindParameter(name);
        if (parameter == Controller::kNone) place.Fail("there is no parameter \"" + name + '"');
        return parameter;
    }

    void AddParameter(const Value& value) {
        const bool isTrigger = value.IsText() && value.AsText() == "trigger";
        // All kinds of parameter are kept as a float: a trigger starts at 0, `true` becomes 1 and
        // `false` 0, and anything else is read as a number.
        const float initial = isTrigger ? 0.0f : value.IsBool() ? value.AsBool() : value.AsFloat();
        controller->parameters.push_back({value.Key(), initial, isTrigger});
    }

    /// A path, or a clip written in place, which takes the state's name. With a `model` that one starts from the
    /// model's clip of the state's name unless it has tracks, and its `from` may be a bare clip name.
    std::shared_ptr<AnimationClip> ReadClip(Value clip, const std::string& stateName) const {
        // A path or null is no map and is read as a reference. The clip is taken by value because
        // the steps below add keys to it.
        if (!clip.IsMap()) return Read<std::shared_ptr<AnimationClip>>(clip);
        if (!clip.Find("name")) clip.Set("name", stateName);

        // With the model "hero", a state "Run" without `from` and `tracks` reads "hero/Run", and
        // `from` "Walk" reads "hero/Walk". A `from` with a slash is left as it is. With `tracks`
        // and no `from` nothing is looked up.
        const std::string from = clip.Find("from") ? clip["from"].AsText() : clip.Find("tracks") ? "" : stateName;
        if (!model.empty() && !from.empty() && from.find('/') == std::string::npos) {
            const std::string path = model + '/' + from;
            if (!Resources::Exists<AnimationClip>(path)) clip.Fail("there is no clip \"" + path + '"');
            clip.Set("from", path);
        }
        return AnimationClip::FromValue(clip);
    }

    /// The keys of a state that describe its clip.
    Value ClipInPlace(const Value& state) const {
        // Every key but the three of the state itself is passed on, so an unknown key is not
        // rejected here but goes to the clip's reader.
        Value clip = Value::Map();
        for (const Value& entry : state.AsMap()) {
            const std::string& key = entry.Key();
            if (key != "speed" && key != "speedParameter" && key != "behaviours") clip.Set(key, entry);
        }
        // Without a model, a state with no clip keys yields null. With one the empty map is kept,
        // because `ReadClip` then fills in the model's clip of the state's name.
        return model.empty() && clip.AsMap().empty() ? Value() : clip;
    }

    void AddState(const Value& value) {
        // The reference points into the vector, so nothing may be added to `states` until this
        // method is done.
        Controller::State& state = controller->states.emplace_back();
        state.name = value.Key();
        if (const Value* clip = value.Find("clip")) {
            value.AllowOnly({"clip", "speed", "speedParameter", "behaviours"});
            state.clip = ReadClip(*clip, state.name);
        } else {
            // The clip's map is put together here, so its errors are raised again on the state's
            // own value, with the state's name in front.
            try {
                state.clip = ReadClip(ClipInPlace(value), state.name);
            } catch (const ContentError& error) {
                value.Fail("in state \"" + state.name + "\": " + error.what());
            }
        }
        if (const Value* speed = value.Find("speed")) state.speed = speed->AsFloat();
        if (const Value* factor = value.Find("speedParameter")) {
            state.speedParameter = ParameterNamed(*factor, factor->AsText());
        }
        AddBehaviours(state, source["behaviours"]);
        AddBehaviours(state, value["behaviours"]);
    }

    // The state's list takes every name in the order given. The controller's list takes a
    // behaviour only if that pointer is not in it yet, so one used by three states stands there
    // once.
    void AddBehaviours(Controller::State& state, const Value& names) {
        for (const Value& name : OneOrMany(names)) {
            const StateBehaviour* behaviour = StateBehaviour::Find(name.AsText());
            if (!behaviour) name.Fail("there is no state behaviour \"" + name.AsText() + '"');
            state.behaviours.push_back(behaviour);
            if (std::ranges::count(controller->behaviours, behaviour) == 0) controller->behaviours.push_back(behaviour);
        }
    }

    /// "Fire", "not Dead" or "HitCount > 0".
    Controller::Condition ReadCondition(const Value& value) const {
        static const std::map<std::string, Test> kTests = {{"==", Test::Equal},  {"!=", Test::NotEqual},
                                                           {"<", Test::Less},    {">", Test::Greater},
                                                           {"<=", Test::AtMost}, {">=", Test::AtLeast}};
        // The operator needs spaces around it: "HitCount>0" is one word and would be looked up as
        // a parameter of that name.
        const auto words = Split(value.AsText(), ' ');
        // A lone name holds while the value is not 0, and "not" turns that round, so both work for
        // bools, triggers and numbers.
        if (words.size() == 1) return {ParameterNamed(value, words[0]), Test::NotEqual, 0};
        if (words.size() == 2 && words[0] == "not") return {ParameterNamed(value, words[1]), Test::Equal, 0};
        // These checks must come first: the last line takes the operator with `at` and the number
        // from the optional without asking again.
        if (words.size() != 3 || !kTests.contains(words[1]) || !ParseFloat(words[2])) {
            value.Fail("a condition reads like \"Fire\", \"not Dead\" or \"HitCount > 0\"");
        }
        return {ParameterNamed(value, words[0]), kTests.at(words[1]), *ParseFloat(words[2])};
    }

    void AddTransition(const Value& value, bool fromAny) {
        value.AllowOnly({"from", "to", "when", "exit", "fade"});
        Controller::Transition transition;
        transition.to = StateNamed(value, value.Require("to").AsText());
        bool hasTrigger = false;
        for (const Value& condition : OneOrMany(value["when"])) {
            transition.conditions.push_back(ReadCondition(condition));
            // `ReadCondition` has already resolved the name, so the index is valid. One trigger
            // among several conditions is enough.
            hasTrigger |= controller->parameters[transition.conditions.back().parameter].isTrigger;
        }
        if (const Value* exit = value.Find("exit")) transition.exitTime = exit->AsFloat();
        if (const Value* fade = value.Find("fade")) transition.fadeSeconds = fade->AsFloat();
        // With neither, the transition would apply in every step. An `exit` of 0 counts as given,
        // since the test is whether the optional is set.
        if (transition.conditions.empty() && !transition.exitTime)
            value.Fail("a transition needs \"when\" or \"exit\"");

        if (!fromAny) {
            for (const Value& from : OneOrMany(value["from"])) {
                // Each source state gets its own copy. A state named here may also lead to itself,
                // with or without a trigger.
                controller->states[StateNamed(from, from.AsText())].transitions.push_back(transition);
            }
            return;
        }
        // A lasting condition would restart its own state in every step; a trigger is used up.
        for (Controller::State& state : controller->states) {
            // The target is told by its address. Among Idle, Run and Dead, a transition from any
            // state to Dead goes to Idle and Run when it tests a bool, and to all three when it
            // tests a trigger.
            if (hasTrigger || &state != &controller->states[transition.to]) state.transitions.push_back(transition);
        }
    }

    // Held by reference, so the value must outlive the reader.
    const Value& source;
    const std::string model;
    const std::shared_ptr<Controller> controller = std::make_shared<Controller>();
};

}  // namespace

// Equality is exact. That suits bools, triggers and whole numbers up to 2^24, while a computed
// fraction may just miss its operand.
bool AnimatorController::Condition::Holds(float value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
        case Test::AtMost: return value <= operand;
        case Test::AtLeast: return value >= operand;
    }
    return false;
}

std::shared_ptr<AnimatorController> AnimatorController::Decode(std::string_view bytes) {
    return FromValue(LoadValue(bytes));
}

// The presence of `base` alone decides the way of reading. The name is set last, so that in an
// override it replaces the one copied from the base.
std::shared_ptr<AnimatorController> AnimatorController::FromValue(const Value& value) {
    ControllerReader reader(value);
    const auto controller = value.Find("base") ? reader.ReadOverride() : reader.ReadMachine();
    controller->name = value["name"].AsText();
    return controller;
}

// States without a clip are left out, so positions here are not state indices. A clip used by two
// states appears twice.
std::vector<std::shared_ptr<AnimationClip>> AnimatorController::Clips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const State& state : states) {
        if (state.clip) clips.push_back(state.clip);
    }
    return clips;
}

// Compares the clip's own name, which may differ from the name of the state that plays it.
std::shared_ptr<AnimationClip> AnimatorController::FindClip(std::string_view clipName) const {
    for (const State& state : states) {
        if (state.clip && state.clip->name == clipName) return state.clip;
    }
    return nullptr;
}

int AnimatorController::FindState(std::string_view stateName) const {
    return IndexOf(states, stateName);
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    return IndexOf(parameters, parameterName);
}

}  // namespace engine

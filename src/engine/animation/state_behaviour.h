#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

/// Code that a controller names in `behaviours`, on a state or on the whole machine. One instance serves every
/// animator, so it keeps nothing itself.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// Lets controllers name the class, without its namespace. Call it where components are registered.
    template <class T>
    static void Register() {
        Register(TypeName(typeid(T)), std::make_unique<T>());
    }
    /// Null for a name that was not registered.
    static const StateBehaviour* Find(std::string_view name);

    /// The animator starts, or starts afresh; `OnStateEnter` for its first state follows.
    virtual void OnMachineEnter(Animator&) const {}
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) const {}

private:
    static void Register(std::string name, std::unique_ptr<StateBehaviour> behaviour);
};

}  // namespace engine

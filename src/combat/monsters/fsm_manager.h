#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class EnemyCtrl;

namespace engine {
class Animator;
}

/// A state of an `EnemyCtrl`. Given a callback, it calls that once the animator's state has played through.
class FSMStateBase {
public:
    using Action = std::function<void()>;

    FSMStateBase(engine::Ref<engine::Animator> animator, EnemyCtrl& owner) : mAnimator(animator), enemyCtrl(owner) {}
    virtual ~FSMStateBase() = default;

    virtual void OnEnter(Action callBack);
    virtual void OnStay();
    virtual void OnExit();

    /// Mirrors the model, or restores it.
    void SetRot(bool isRot);

protected:
    /// Of the animator's present state; 0 without an animator.
    float StateLength() const;

    const engine::Ref<engine::Animator> mAnimator;
    EnemyCtrl& enemyCtrl;

private:
    /// Empty once it has been called.
    Action OnPlayComplete;
    float timeLeft = 0;
    engine::Vec3 aniRot = engine::kOne;
    bool changeRot = false;
};

/// Holds up to so many states, of which one at most is current.
class FSMManager {
public:
    explicit FSMManager(int stateCount = 0) { OnInit(stateCount); }

    void OnInit(int stateCount);
    /// Its index is the number of states before it. One too many is refused.
    void AddState(std::unique_ptr<FSMStateBase> state);
    /// The current state is left and entered again. An unknown index does nothing.
    void ChangeState(int index, FSMStateBase::Action callBack = nullptr);
    void OnStay();
    /// States are never taken out.
    void DeleteState(int /*index*/) {}

    /// -1 for none.
    int CurrentIndex() const { return curStateIndex; }

private:
    std::vector<std::unique_ptr<FSMStateBase>> allState;
    int capacity = 0;
    int curStateIndex = -1;
};

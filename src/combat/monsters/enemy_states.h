#pragma once

#include "combat/monsters/fsm_manager.h"

class EnemyMove final : public FSMStateBase {
public:
    using FSMStateBase::FSMStateBase;
};

/// Sets the trigger "Attack" as often as the monster repeats its attack, a state's length apart. It calls nothing back.
class EnemyAttack final : public FSMStateBase {
public:
    using FSMStateBase::FSMStateBase;

    void OnEnter(Action) override { Strike(); }
    void OnStay() override;
    void OnExit() override;

private:
    void Strike();

    int repeatIndex = 0;
    float untilNextStrike = 0;
};

/// The monster's `actionState`: a crouch, or a jump forwards.
class EnemyAction final : public FSMStateBase {
public:
    using FSMStateBase::FSMStateBase;

    void OnEnter(Action callBack) override;
    void OnStay() override;

    float Speed = 10;
};

/// The fall that suits the monster's `dieState`.
class EnemyDie final : public FSMStateBase {
public:
    using FSMStateBase::FSMStateBase;

    void OnEnter(Action callBack) override;
};

class EnemyInterimState final : public FSMStateBase {
public:
    using FSMStateBase::FSMStateBase;
};

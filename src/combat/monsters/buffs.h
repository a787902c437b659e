#pragma once

#include <string>

#include "engine/core/ref.h"

class TargetObject;

namespace kestrix::data {
class SkillBuffData;
}

/// A timed effect on a monster. It plays its row's sound and effect, and lasts the row's `during`.
class BaseBuff {
public:
    BaseBuff(int serial, const kestrix::data::SkillBuffData& row, engine::Ref<TargetObject> monster);
    virtual ~BaseBuff() = default;

    virtual bool IsAlive() const;
    virtual bool AllowMove() const { return true; }
    virtual bool Invincible() const { return false; }
    /// The effect ends on its own time, not with the buff.
    virtual void OnStart();
    virtual void OnUpdate() {}
    virtual void OnStop();
    virtual void OnExtendAttributes(const BaseBuff& /*buff*/) {}

    const int BuffSrl;
    const kestrix::data::SkillBuffData& BuffData;

protected:
    const engine::Ref<TargetObject> mMonster;

private:
    const float mTimeStart;
    std::string mSound;
};

/// Raises one of the monster's values while it lasts, and then takes back exactly what it gave.
class AttributeBuff : public BaseBuff {
public:
    using BaseBuff::BaseBuff;

    void OnStart() override;
    void OnStop() override;

private:
    virtual float Current() const = 0;
    virtual void Raise(float amount) = 0;
    virtual void Lower(float amount) = 0;

    float added = 0;
};

class MoveSpeedBuff final : public AttributeBuff {
public:
    using AttributeBuff::AttributeBuff;

private:
    float Current() const override;
    void Raise(float amount) override;
    void Lower(float amount) override;
};

class AttackBuff final : public AttributeBuff {
public:
    using AttributeBuff::AttributeBuff;

private:
    float Current() const override;
    void Raise(float amount) override;
    void Lower(float amount) override;
};

class DodgeBuff final : public AttributeBuff {
public:
    using AttributeBuff::AttributeBuff;

private:
    float Current() const override;
    void Raise(float amount) override;
    void Lower(float amount) override;
};

/// Acts once at its start, then so many times at an interval, and ends with the last.
class TickBuff : public BaseBuff {
public:
    using BaseBuff::BaseBuff;

    bool IsAlive() const override { return mCurDamageCount > 0; }
    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    virtual int TickAmount() const = 0;
    virtual void Apply(int amount) = 0;

    int mCurDamageCount = 0;
    float mLastBuffTime = 0;
};

class CureBuff final : public TickBuff {
public:
    using TickBuff::TickBuff;

private:
    int TickAmount() const override;
    void Apply(int amount) override;
};

/// Poison and fire.
class DotBuff : public TickBuff {
public:
    DotBuff(int serial, const kestrix::data::SkillBuffData& row, engine::Ref<TargetObject> monster, int playerAttack)
        : TickBuff(serial, row, monster), mPlayerAttack(playerAttack) {}

private:
    int TickAmount() const override;
    void Apply(int amount) override;

    const int mPlayerAttack;
};

/// It only hurts: the walk does not ask `AllowMove`.
class IceBuff final : public DotBuff {
public:
    using DotBuff::DotBuff;

    bool AllowMove() const override { return false; }
};

/*
 * Checks the buffs that monsters carry: what they change, when they tick, who receives them and
 * how gas and swarms spread them. A test writes its own buff row into the tables, attaches it to
 * monsters directly or through a shot at a jar or nest, steps time, and compares life or
 * attributes with worked-out numbers. The bystanders have a full life of 1000, from which the
 * losses and the limit on healing are counted.
 */
#include "combat/monsters/buff_attach_manager.h"
#include "combat/monsters/buff_manager.h"
#include "combat/monsters/hornet_controller.h"
#include "combat/monsters/n2_controller.h"
#include "monster_room.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

class MonsterBuffs : public MonsterRoom {
protected:
    static constexpr int kNest = 3020, kPoisonJar = 3030;

    // Makes a buff of two seconds with three ticks, half a second apart. The table holds the same
    // row that is returned, so a test can go on changing it until the buff is attached.
    data::SkillBuffData& Buff(data::SkillBuffType type, float value, int percent = 0) {
        const auto row = std::make_shared<data::SkillBuffData>();
        row->set_id(nextBuff++);
        row->set_bufftype(type);
        row->set_damagevalue(value);
        row->set_damagepercent(percent);
        row->set_during(2);
        row->set_damagecount(3);
        row->set_damageinterval(0.5f);
        tables.skillBuffDatas().Set(row->id(), row);
        return *row;
    }

    static int Carrying(const std::vector<Target>& monsters, data::SkillBuffType type) {
        return static_cast<int>(std::ranges::count_if(monsters, [&](Target m) { return m->BuffMgr->HasBuffID(type); }));
    }

private:
    // Moves on with each buff made, so two buffs in a test never share a row.
    int nextBuff = 900'000;
};

TEST_F(MonsterBuffs, AnAttributeBuffTakesBackExactlyWhatItGave) {
    Enter();
    const Target monster = Bystander({0, 0, 30});
    const std::pair<data::SkillBuffType, float*> cases[] = {{data::MoveSpeed, &monster->MoveSpeed},
                                                            {data::BaseAttack, &monster->BaseDamage},
                                                            {data::Dodge, &monster->CurDodge}};
    for (const auto& [type, value] : cases) {
        *value = 4;
        // Half of 4 adds 2. The second buff has a fixed value of 3, which is used in place of its
        // percentage, so both together give 4 + 2 + 3 = 9.
        EXPECT_TRUE(monster->BuffMgr->AddBuff(Buff(type, 0, 50).id(), 0));
        StepSeconds(1);
        EXPECT_TRUE(monster->BuffMgr->AddBuff(Buff(type, 3, 50).id(), 0));
        data::SkillBuffData& lone = Buff(type, 100);
        lone.set_overlay(data::NoAdd);
        // A buff marked NoAdd is turned down while another of its type is running, even though its
        // id is new.
        EXPECT_FALSE(monster->BuffMgr->AddBuff(lone.id(), 0));
        EXPECT_EQ(*value, 9);
        // The first buff is now 2.1 seconds old and takes back its 2; the second began a second
        // later and still holds its 3.
        StepSeconds(1.1f);
        EXPECT_EQ(*value, 7);
        StepSeconds(1);
        EXPECT_EQ(*value, 4);
    }
}

TEST_F(MonsterBuffs, TicksAddUp) {
    Enter();
    const struct {
        data::SkillBuffType type;
        float first, value;
        int percent, change;
    } cases[] = {
        {data::Poison, 0, 0, 0, -3}, {data::Fire, 4.5f, 2, 0, -11}, {data::Ice, 0, 2, 10, -15},
        {data::Cure, 2, 5, 10, 17},  {data::Cure, 0, 0, 10, 300},   {data::Cure, 0, 0, 30, 500},
    };
    for (const auto& c : cases) {
        const Target monster = Bystander({0, 0, 30});
        monster->SetLife(500);
        data::SkillBuffData& buff = Buff(c.type, c.value, c.percent);
        buff.set_firstdamage(c.first);
        monster->BuffMgr->AddBuff(buff.id(), 25);
        StepSeconds(3);
        EXPECT_EQ(monster->Life() - 500, c.change);
        EXPECT_FALSE(monster->BuffMgr->HasBuffID(c.type));
    }
}

TEST_F(MonsterBuffs, UnknownRowsAndTypesAreRefused) {
    Enter();
    const Target monster = Bystander({0, 0, 30});
    support::LogCapture log;
    EXPECT_FALSE(monster->BuffMgr->AddBuff(777, 0));
    // This row does exist, so it is the type that gets it refused.
    EXPECT_FALSE(monster->BuffMgr->AddBuff(Buff(static_cast<data::SkillBuffType>(7), 1).id(), 0));
    EXPECT_TRUE(log.Contains("buffID is not exist :777"));
    EXPECT_EQ(log.Errors(), 3);
}

TEST_F(MonsterBuffs, TheTargetRulePicksWhoGetsIt) {
    Enter();
    const struct {
        data::SkillBuffTarget rule;
        bool emitter;
        int others;
    } cases[] = {{data::AllMonster, true, 2},
                 {data::OtherMonster, false, 2},
                 {data::MySelf, true, 0},
                 {data::OneMonster, false, 1}};
    for (const auto& c : cases) {
        const Target emitter = Bystander({0, 0, 30});
        // They stand 4, 6 and 15 away from the emitter, so the last is outside the radius of 10
        // and is never counted.
        const std::vector others{Bystander({4, 0, 30}), Bystander({0, 0, 36}), Bystander({0, 0, 45})};
        data::SkillBuffData& buff = Buff(data::Poison, 1);
        buff.set_bufftarget(c.rule);
        buff.set_radius(10);
        // The candidates are handed over by name, which keeps monsters of earlier rounds out of
        // the choice.
        BuffAttachManager::Instance().AttachBuff(buff.id(), {emitter, others[0], others[1], others[2]}, emitter, 0);
        EXPECT_EQ(emitter->BuffMgr->HasBuffID(data::Poison), c.emitter);
        EXPECT_EQ(Carrying(others, data::Poison), c.others);
    }
}

TEST_F(MonsterBuffs, GasTakesOneMoreMonsterEachRealSecondAndThenGoes) {
    Enter();
    const std::vector monsters{Bystander({4, 0, 30}), Bystander({-4, 0, 30}), Bystander({0, 0, 36}),
                               Bystander({0, 0, 60})};
    Hit(Stand(kPoisonJar, {0, 0, 30}), 1);
    Time::SetScale(0);
    // Three monsters stand within 6 of the jar and one 30 away, so the count stops at 3. Stepping
    // slightly over a second puts each check just after the gas has acted, and the scale of 0
    // shows that it follows real time.
    for (const int expected : {1, 2, 3, 3}) {
        StepSeconds(1.05f);
        EXPECT_EQ(Carrying(monsters, data::Poison), expected);
    }
    Time::SetScale(1);
    StepSeconds(9);
    EXPECT_FALSE(FindComponent<N2Controller>());
    EXPECT_FALSE(FindObject("GasPoison"));
}

TEST_F(MonsterBuffs, ASwarmStingsWithTheShotsDamageForEightSeconds) {
    Enter();
    data::SkillBuffData& sting = Buff(data::Poison, 0, 50);
    sting.set_damagecount(1);
    sting.set_radius(20);
    tables.monsterDatas().At(kNest).set_trigerbuffid(sting.id());
    const Target monster = Bystander({4, 0, 30});
    Hit(Stand(kNest, {0, 0, 30}), 20);
    StepSeconds(12);
    // Eight stings of 11 each: half of the shot's 20 from the buff, and 1 besides. Four more
    // seconds pass without a ninth.
    EXPECT_EQ(1000 - monster->Life(), 8 * (1 + 10));
    EXPECT_FALSE(FindComponent<HornetController>());
}

}  // namespace

#pragma once

#include <string>

#include "combat/monsters/monster_reaction.h"
#include "gameplay/targets/scatter.h"

namespace kestrix::data {
class MonsterData;
}

/// How every monster but a zombie or a bomb takes a hit and dies: the kill, the drops, what it leaves behind, and its
/// breaking apart. Of its `splashSounds` the first is an award figure's and the second is played as it appears.
class BeAttackController : public MonsterReaction {
public:
    static void Describe(engine::Schema<BeAttackController>& schema);

    float hit(ShootResult& sr, ShootData& data, int life) override;
    float death(ShootResult& sr, ShootData& data) override;
    /// Hears what a heal changed; nothing is shown for it.
    void TreatmentMyself(float /*addHp*/) {}

    void OnCreate() override;
    void Start() override;

    /// Its own bomb went off: its death shows no number, is no head shot and drops no bomb.
    bool hasBeenBoomKilled = false;

private:
    using Row = kestrix::data::MonsterData;

    void MonsterHitByType(const ShootResult& sr, const Row& row);
    /// Sets off the bomb that it carries; false when that is no bomb.
    bool CheckBoomInHand(const ShootData& data, int dropBoomID, bool boomKill);

    void MonsterDeadByType(const ShootResult& sr, const ShootData& data, const Row& row);
    void FallInBattle(const ShootResult& sr, const ShootData& data, const Row& row);
    void PlayDeadAction(const Row& row);
    void DisplayTarget(int boomID);
    engine::Ref<engine::Object> DisplayUnTarget(const std::string& name) const;
    float MonsterDeadEvent(const Row& row);
    void OfferGift(const Row& row);
    void Explode();

    engine::Ref<engine::Object> partsOuterRoot;
    /// Without children, it bursts into splinters of the size `woodScale`.
    engine::Ref<engine::Object> partsInnerRoot;
    float defaultExplosionForce = 300;
    float woodScale = 1;

    Pieces pieces;
    bool useBreakEffect = false;
};

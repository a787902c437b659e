#pragma once

#include <string_view>

#include "combat/monsters/factory_plugin.h"
#include "gameplay/targets/animation_player.h"

namespace engine {
class ClipPlayer;
}

/// A target that shambles along one of the field's routes and then attacks for show, until it is stopped or killed.
/// All zombies share one walk, one flinch and one fall, which each new zombie draws anew.
class Zombie : public AnimationPlayer {
public:
    static void Describe(engine::Schema<Zombie>& schema);

    /// Starts the walk, or takes it up again.
    float idle() override;
    /// It walks on.
    float hit(ShootResult& sr, ShootData& data, int life) override;
    float death(ShootResult& sr, ShootData& data) override;
    bool StopAnimation() override;
    bool PauseAnimation() override;
    using AnimationPlayer::PauseAnimation;

    void OnCreate() override;

private:
    /// Draws a route and stands at its start.
    void TakeRoute();
    void walk();
    void moveToPlayer();
    void moveComplete();
    void attack();
    void playRandomAttack();
    void playRandomAttackAni();
    void playWalkSoundLoop();
    void playIdleAni();
    /// Gives the clip's length.
    float React(std::string_view clip);

    static inline std::string_view WalkAniName, HitAniName, DeathAniName;

    engine::Ref<engine::ClipPlayer> ctrlAni;

    bool isFirstMove = true;
    FactoryPlugin::Route route;
    /// The node that it walks to.
    std::size_t routeNodeIdx = 1;
};

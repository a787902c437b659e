/*
 * Passes a zombie's clip events on as two broadcasts and one local sound. The broadcasts carry no
 * argument, so a listener cannot tell from them which zombie's clip sent the cue. The sound stays
 * with the source set on this component.
 */
#include "combat/monsters/zombie_ani_event.h"

#include "combat/monsters/monster_effects.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "framework/facade/events.h"

void ZombieAniEvent::Describe(engine::Schema<ZombieAniEvent>& schema) {
    schema.Field("mAttackAudio", &ZombieAniEvent::mAttackAudio)
        .Method("OnLauchAttackSkill", &ZombieAniEvent::OnLauchAttackSkill)
        .Method("ZombieEmitBullet", &ZombieAniEvent::ZombieEmitBullet)
        .Method("PlayAttackSound", &ZombieAniEvent::PlayAttackSound);
}

void ZombieAniEvent::OnLauchAttackSkill() {
    Messenger::Broadcast(Events::kZombieReadyToAttack);
}

void ZombieAniEvent::ZombieEmitBullet() {
    Messenger::Broadcast(Events::kZombieEmitBullet);
}

void ZombieAniEvent::PlayAttackSound() {
    MonsterEffects::Play(mAttackAudio);
}

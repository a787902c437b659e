/*
 * Turns a state into a call of the matching virtual reaction and passes its result on. A hit or
 * death that lacks either record gives 0 without reaching the reaction.
 */
#include "gameplay/targets/animation_player.h"

float AnimationPlayer::PlayAnimation(TargetObjAniState state, ShootResult* sr, ShootData* data, int life) {
    switch (state) {
        case TargetObjAniState::idle: return idle();
        case TargetObjAniState::reaction: return reaction();
        case TargetObjAniState::hit: return sr && data ? hit(*sr, *data, life) : 0;
        case TargetObjAniState::death: return sr && data ? death(*sr, *data) : 0;
        case TargetObjAniState::wait: break;
    }
    return 0;
}

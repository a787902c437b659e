/*
 * Plays the crosshair's clip for each new state and remembers that state, so that repeated calls
 * do not restart a clip.
 */
#include "gameplay/shooting/crosshair_object.h"

#include "data/data_service.h"
#include "data/records/GamePredata.pb.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/anim_utility.h"

using namespace engine;

void CrosshairObject::Describe(Schema<CrosshairObject>& schema) {
    schema.Field("m_anim", &CrosshairObject::m_anim).Field("list", &CrosshairObject::list);
}

void CrosshairObject::PlayAnim(Bow_Anim toStatus) {
    if (toStatus == mCurStatus) return;
    // States without a clip are remembered too: idle, then end, then idle again plays "idle"
    // twice.
    mCurStatus = toStatus;

    const auto playAtWeaponPace = [this](std::string_view clip) {
        AnimUtility::SafePlay(m_anim, clip);
        AnimUtility::SetSpeed(m_anim, clip, kestrix::DataService::Instance().gamePredata()->shootingpreparationspeed());
    };
    if (toStatus == Bow_Anim::idle) playAtWeaponPace("idle");
    if (toStatus == Bow_Anim::pull) playAtWeaponPace("pull");
    if (toStatus == Bow_Anim::shoot) playAtWeaponPace("shoot");
    // Keeps the clip's own speed, as a hit has nothing to do with the preparation speed.
    if (toStatus == Bow_Anim::hit) AnimUtility::SafePlay(m_anim, "hit");
}

/*
 * Stores the mediator and the camera-track callback; the mediator is not owned here.
 */
#include "gameplay/battle/base_shoot_view.h"

void BaseShootView::RegPlugin(ShootMediator* mediator, Job camTrackDone) {
    mMediator = mediator;
    trackCameraEvent = std::move(camTrackDone);
}

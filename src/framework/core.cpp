/*
 * Performs the first stage of start-up by publishing the mediators' registry.
 */
#include "framework/core.h"

#include "framework/mediator_plug.h"
#include "framework/singleton.h"

namespace QVCore {

void Core::defaultRun() {
    // Keeps a late call from setting a finished start-up back.
    if (phase == Init_Phase::phase_finish) return;
    MediatorMgr = &Singleton<QV::Entity::MediatorManager>::Instance();
    phase = Init_Phase::phase_default;
}

}  // namespace QVCore

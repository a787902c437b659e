/*
 * Registers the components of the record screens with the engine, then defines RecMediator under
 * the Rec key of the mediator plug.
 */
#include "ui/record/components.h"

#include "engine/scene/object.h"
#include "framework/mediator_plug.h"
#include "ui/record/challenge_view.h"
#include "ui/record/rec_mediator.h"
#include "ui/record/rec_view.h"

void RegisterRecordComponents() {
    engine::RegisterComponents<ChallengePage, ChallengeView, RecView, Rec>();
    QV::Entity::MediatorPlug::Define<RecMediator>(QV::Entity::MediatorEnum::Rec);
}

/*
 * Registers the record screen's component types with the engine and defines RecMediator as the
 * mediator that belongs to MediatorEnum::Rec.
 */
#include "target_practice/record/components.h"

#include "engine/scene/object.h"
#include "framework/mediator_plug.h"
#include "target_practice/record/challenge_view.h"
#include "target_practice/record/rec_mediator.h"
#include "target_practice/record/rec_view.h"

void RegisterRecordComponents() {
    engine::RegisterComponents<ChallengePage, ChallengeView, RecView, Rec>();
    QV::Entity::MediatorPlug::Define<RecMediator>(QV::Entity::MediatorEnum::Rec);
}

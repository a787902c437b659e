/*
 * Turns the kind set in content into a mediator on create, enters it with the manager, if there is
 * one, and with the facade, and withdraws it from both on destroy.
 */
#include "framework/mediator_plug.h"

#include "engine/scene/object.h"
#include "framework/core.h"
#include "framework/facade/app_facade.h"

namespace QV::Entity {

void MediatorPlug::Describe(engine::Schema<MediatorPlug>& schema) {
    schema.Field("mediatorEnum", &MediatorPlug::mediatorEnum);
}

engine::Ref<engine::Object> MediatorPlug::GetView() const {
    return GetObject();
}

void MediatorPlug::Validate() const {
    if (!preDefined.contains(mediatorEnum)) throw engine::ContentError("no mediator is defined for this kind of plug");
}

void MediatorPlug::OnCreate() {
    // Must come before the lookup by `[]`, which would insert an entry with a null `make` for an
    // unknown kind.
    Validate();
    mEntityType = EntityType::Entity_MediatorPlug;
    const MediatorType& type = preDefined[mediatorEnum];
    const std::shared_ptr<Mediator> mediator = type.make(type.name, GetView());
    // With the name taken, `registered` stays null, so the end of this plug leaves the earlier
    // mediator in place.
    if (AppFacade::Instance().RetrieveMediator(type.name)) return;

    registered = mediator;
    if (Core::MediatorMgr) Core::MediatorMgr->signIn(type.name, mediator);
    AppFacade::Instance().RegisterMediator(mediator);
}

void MediatorPlug::OnDestroy() {
    if (!registered) return;
    if (Core::MediatorMgr) Core::MediatorMgr->signOut(registered->MediatorName());
    AppFacade::Instance().RemoveMediator(registered->MediatorName());
}

}  // namespace QV::Entity

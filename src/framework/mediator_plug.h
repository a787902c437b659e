#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "framework/basic_objcet_manager.h"
#include "framework/facade/facade.h"

namespace QV::Entity {

enum class EntityType { Entity_UI = 1, Entity_MediatorPlug = 2, Entity_Base = 3 };
enum class MediatorEnum { Anonymous, Splash, Game, Shoot, Rec, Quit, Loading };

class MediatorManager : public BasicObjcetManager<std::string, std::shared_ptr<Mediator>> {};

class AnonymousMediator : public Mediator {
public:
    using Mediator::Mediator;
};

class Entity : public engine::Component {
public:
    EntityType getEntityType() const { return mEntityType; }

    int UniqueID = 0;

protected:
    EntityType mEntityType = EntityType::Entity_Base;
};

/// Gives its screen a mediator for as long as the object lives. The mediator is made in the create hook, so a
/// template lists the plug after the view that the mediator looks for.
class MediatorPlug : public Entity {
public:
    static void Describe(engine::Schema<MediatorPlug>& schema);

    /// Binds a kind to a class that is constructed from (name, object). A screen's library does this along with
    /// registering its components.
    template <class T>
    static void Define(MediatorEnum kind) {
        preDefined[kind] = {engine::TypeName(typeid(T)), [](std::string name, engine::Ref<engine::Object> view) {
                                return std::shared_ptr<Mediator>(std::make_shared<T>(std::move(name), view));
                            }};
    }

    engine::Ref<engine::Object> GetView() const;
    /// The class of its mediator, which is also the name that the facade knows it by.
    const std::string& MediatorName() const { return preDefined.at(mediatorEnum).name; }

    void OnCreate() override;
    void OnDestroy() override;
    void Validate() const override;

private:
    struct MediatorType {
        std::string name;
        std::shared_ptr<Mediator> (*make)(std::string name, engine::Ref<engine::Object> view);
    };
    static inline std::map<MediatorEnum, MediatorType> preDefined;

    MediatorEnum mediatorEnum = MediatorEnum::Anonymous;

    /// Null for a second plug of a kind, whose mediator the facade did not take.
    std::shared_ptr<Mediator> registered;
};

}  // namespace QV::Entity

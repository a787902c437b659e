/*
 * Collects the route nodes below EnemyRoutesRoot once, on creation; without a root the list of
 * routes stays empty.
 */
#include "combat/monsters/factory_plugin.h"

#include "engine/scene/scene.h"

void FactoryPlugin::Describe(engine::Schema<FactoryPlugin>& schema) {
    schema.Field("EnemyRoutesRoot", &FactoryPlugin::EnemyRoutesRoot);
}

void FactoryPlugin::OnCreate() {
    BaseField::OnCreate();
    if (!EnemyRoutesRoot) return;
    engine::Log::Info("EnemyRoutesRoot exists");
    for (const auto& route : EnemyRoutesRoot->Children()) routes.push_back(route->Children());
}

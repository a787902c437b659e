#pragma once

#include <vector>

#include "gameplay/battle/base_field.h"

/// The plug-in of a field with routes for `Zombie`s. Wind moves nothing in it.
class FactoryPlugin : public BaseField {
public:
    using Route = std::vector<engine::Ref<engine::Transform>>;

    static void Describe(engine::Schema<FactoryPlugin>& schema);

    const std::vector<Route>& EnemyRoutes() const { return routes; }
    void windTakeEffect(engine::Vec3) override {}

    void OnCreate() override;

private:
    /// Each child is a route, and its children are the nodes in order.
    engine::Ref<engine::Transform> EnemyRoutesRoot;

    std::vector<Route> routes;
};

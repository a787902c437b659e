#include "bench/benchmarks.h"
#include "bench/game.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "packer/yaml.h"

namespace bench {
namespace {

using engine::Object;
using engine::Ref;

/// Does about as much as a typical small component.
class Drifter : public engine::Component {
public:
    static void Describe(engine::Schema<Drifter>& schema) {
        schema.Field("velocity", &Drifter::velocity).Field("anchor", &Drifter::anchor);
    }

    void Update() override {
        GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + velocity * engine::Time::Delta());
    }

private:
    engine::Vec3 velocity{0, 0, 1};
    Ref<engine::Transform> anchor;
};

Cost Median(auto&& work) {
    std::vector<Cost> costs(2000);
    for (Cost& cost : costs) cost = CostOf(work);
    return Percentile(costs, 50);
}

/// 2,000 objects in 500 trees of four, each root with an updating component.
Cost StepWith2000Objects(Engine& headless) {
    for (int tree = 0; tree < 500; ++tree) {
        const Ref<Object> root = Object::Create("Root");
        root->AddComponent<Drifter>();
        for (int child = 0; child < 3; ++child) Object::Create("Part", root->GetTransform());
    }
    return Median([&] { headless.Step(); });
}

/// A root with 29 nodes below it; every third has a component that refers to another node.
Cost InstantiateAndDestroy30Nodes() {
    std::string yaml = "children:\n  Tip: {}\n  Tail: {}\n";
    for (int limb = 0; limb < 9; ++limb) {
        yaml += fmt::format("  Limb{}:\n", limb);
        yaml += "    components: {Drifter: {anchor: Tip}}\n    children: {Joint: {children: {End: {}}}}\n";
    }
    const auto original = engine::Template::FromValue(packer::ParseYaml(yaml, "projectile"));

    return Median([&] {
        engine::Destroy(engine::Instantiate(original->Root()));
        engine::World::RunUpdates();
        engine::World::RunDestruction();
    });
}

}  // namespace

void MeasureScene() {
    Engine headless;
    engine::RegisterComponents<Drifter>();
    AtMost("Making and destroying 30 nodes", InstantiateAndDestroy30Nodes(), 0.03);
    AtMost("Step over 2,000 objects", StepWith2000Objects(headless), 0.1);
}

}  // namespace bench

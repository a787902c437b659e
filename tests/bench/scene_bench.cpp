#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "packer/yaml.h"
#include "support/temp_folder.h"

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

struct HeadlessEngine {
    HeadlessEngine() { engine::RegisterComponents<Drifter>(); }

    static engine::Runtime::Options OptionsFor(const support::TempFolder& folder) {
        engine::Runtime::Options options;
        options.platform.dataFolder = folder.Path();
        return options;
    }

    support::TempFolder dataFolder;
    engine::Runtime runtime{OptionsFor(dataFolder)};
};

/// 2,000 objects in 500 trees of four, each root with an updating component.
void StepWith2000Objects(benchmark::State& state) {
    HeadlessEngine headless;
    for (int tree = 0; tree < 500; ++tree) {
        const Ref<Object> root = Object::Create("Root");
        root->AddComponent<Drifter>();
        for (int child = 0; child < 3; ++child) Object::Create("Part", root->GetTransform());
    }
    for ([[maybe_unused]] auto iteration : state) headless.runtime.Step();
}
BENCHMARK(StepWith2000Objects)->Unit(benchmark::kMillisecond);

/// A root with 29 nodes below it; every third has a component that refers to another node.
void InstantiateAndDestroy30Nodes(benchmark::State& state) {
    HeadlessEngine headless;
    std::string yaml = "children:\n  Tip: {}\n  Tail: {}\n";
    for (int limb = 0; limb < 9; ++limb) {
        yaml += fmt::format("  Limb{}:\n", limb);
        yaml += "    components: {Drifter: {anchor: Tip}}\n    children: {Joint: {children: {End: {}}}}\n";
    }
    const auto original = engine::Template::FromValue(packer::ParseYaml(yaml, "projectile"));

    for ([[maybe_unused]] auto iteration : state) {
        engine::Destroy(engine::Instantiate(original->Root()));
        engine::World::RunUpdates();
        engine::World::RunDestruction();
    }
}
BENCHMARK(InstantiateAndDestroy30Nodes)->Unit(benchmark::kMillisecond);

}  // namespace

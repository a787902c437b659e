#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>

#include "bench/benchmarks.h"
#include "bench/game.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "packer/yaml.h"

namespace bench {
namespace {

using engine::Object;
using engine::Ref;

constexpr int kRepetitions = 9;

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

/// The one engine of this process.
Engine* headless = nullptr;

/// A root with 29 nodes below it; every third has a component that refers to another node.
void InstantiateAndDestroy30Nodes(benchmark::State& state) {
    std::string yaml = "children:\n  Tip: {}\n  Tail: {}\n";
    for (int limb = 0; limb < 9; ++limb) {
        yaml += fmt::format("  Limb{}:\n", limb);
        yaml += "    components: {Drifter: {anchor: Tip}}\n    children: {Joint: {children: {End: {}}}}\n";
    }
    const auto original = engine::Template::FromValue(packer::ParseYaml(yaml, "projectile"));

    for (auto _ : state) {
        engine::Destroy(engine::Instantiate(original->Root()));
        engine::World::RunUpdates();
        engine::World::RunDestruction();
    }
}

/// 2,000 objects in 500 trees of four, each root with an updating component. They go again at the end, since the
/// library calls this more than once.
void StepOver2000Objects(benchmark::State& state) {
    std::vector<Ref<Object>> roots;
    for (int tree = 0; tree < 500; ++tree) {
        roots.push_back(Object::Create("Root"));
        roots.back()->AddComponent<Drifter>();
        for (int child = 0; child < 3; ++child) Object::Create("Part", roots.back()->GetTransform());
    }
    for (auto _ : state) headless->Step();
    for (const Ref<Object>& root : roots) engine::DestroyNow(root);
}

/// Prints the median of the repetitions beside its target.
class AgainstTargets : public benchmark::BenchmarkReporter {
public:
    explicit AgainstTargets(std::map<std::string, double> targets) : targets(std::move(targets)) {}

    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string what = run.run_name.function_name;
            if (run.error_occurred) throw std::runtime_error(what + ": " + run.error_message);
            if (run.aggregate_name != "median") continue;
            AtMost(what, Cost{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()}, targets.at(what),
                   fmt::format("median of {} runs", kRepetitions));
        }
    }

private:
    std::map<std::string, double> targets;
};

}  // namespace

void MeasureScene() {
    Engine engine;
    headless = &engine;
    engine::RegisterComponents<Drifter>();

    // In this order: the first would otherwise also update the second's objects.
    const struct {
        const char* what;
        void (*measure)(benchmark::State&);
        double milliseconds;
    } benchmarks[] = {
        {"Making and destroying 30 nodes", InstantiateAndDestroy30Nodes, 0.03},
        {"Step over 2,000 objects", StepOver2000Objects, 0.1},
    };
    std::map<std::string, double> targets;
    for (const auto& [what, measure, milliseconds] : benchmarks) {
        benchmark::RegisterBenchmark(what, measure)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly();
        targets[what] = milliseconds;
    }
    AgainstTargets reporter(targets);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::ClearRegisteredBenchmarks();
    headless = nullptr;
}

}  // namespace bench

/*
 * Runs ownerless routines on one hidden component, made at the first call and shared by later
 * ones.
 */
#include "framework/coroutine_invoker.h"

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace kestrix {
namespace {

class CoroutineInvokerHolder : public engine::Component {
public:
    void OnCreate() override {
        GetObject()->SurviveLoads();
        // The holder outlives scene loads, so its routines would too unless they were stopped
        // here.
        engine::Scenes::loaded.Add(this, [this](const std::string&, engine::SceneMode) { StopAllRoutines(); });
    }
};

engine::Ref<CoroutineInvokerHolder> Holder;

}  // namespace

engine::RoutineHandle CoroutineInvoker::Execute(engine::Routine routine) {
    if (!Holder) Holder = engine::Object::Create("COROUTINE_INVOKER_HOLDER")->AddComponent<CoroutineInvokerHolder>();
    return Holder->StartRoutine(std::move(routine));
}

}  // namespace kestrix

/*
 * Loads, hands out and takes back the projectiles of a battle. Loading is a chain: the decal
 * template, then the projectile template, then the first batch, after which a waiting request is
 * served. From then on getArrow first takes back spent projectiles, builds more only if none is
 * waiting, and hands over the front one. A projectile moves from container to used when it is
 * handed out, and returns when it is spent.
 */
#include "gameplay/shooting/arrow_manager.h"

#include <algorithm>

#include "data/loading/renderer_gather.h"
#include "data/records/table_rows.h"
#include "engine/scene/scene.h"
#include "framework/core.h"
#include "framework/scene_tools/scene_utils.h"
#include "gameplay/shooting/arrow_object.h"
#include "gameplay/shooting/arrow_scar.h"

using engine::Object;
using engine::Ref;

namespace {

constexpr int kLargestLaterBatch = 5;

void DestroyAll(auto& arrows) {
    for (const Ref<ArrowObject>& arrow : arrows) {
        if (arrow) engine::Destroy(arrow->GetObject());
    }
    arrows.clear();
}

}  // namespace

std::shared_ptr<ArrowManager> ArrowManager::getInstance(const ProArrowCfg& arrowCfg, int ArrowCount) {
    // A pool whose scene has gone has nothing left to give.
    if (!_arrowMgr || !_arrowMgr->ArrowGroup) {
        _arrowMgr = std::make_shared<ArrowManager>(arrowCfg, ArrowCount);
        // Loading can't start in the constructor, because shared_from_this works only once a
        // shared_ptr owns the object.
        _arrowMgr->Preload();
    }
    // For a pool that already exists, both arguments are ignored.
    return _arrowMgr;
}

// The first batch is never empty: a count of 10 gives 11, and -3 is raised to 0 and gives 1.
ArrowManager::ArrowManager(const ProArrowCfg& arrowCfg, int ArrowCount)
    : totalArrowCount(std::max(ArrowCount, 0) + 1),
      headNodeName(arrowCfg.HeadNodeName),
      tailNodeName(arrowCfg.HeadTailName),
      centerNodeName(arrowCfg.CenterNodeName),
      ArrowGroup(Object::Create("ArrowGroup")->GetTransform()) {
    _loader.init(arrowCfg.ResourceName, Core::hardware, EquipType::Arrow);
}

void ArrowManager::Preload() {
    // The callback holds a shared_ptr, so the pool outlives clearInstance until the load has
    // answered.
    _loader.loadScar([self = shared_from_this()](Ref<Object> scar) { self->ScarLoaded(scar); });
}

void ArrowManager::ScarLoaded(Ref<Object> scar) {
    ScarObj = scar;
    // Requested only after the decal has arrived, because BuildArrow copies both templates.
    _loader.LoadAsync(nullptr, [self = shared_from_this()](Ref<Object> shape) { self->ArrowLoaded(shape); });
}

void ArrowManager::ArrowLoaded(Ref<Object> shape) {
    // The scene can go while the templates load. The pool then stays unready and the waiting
    // request is not served.
    if (!ArrowGroup) return;
    shapeTemplate = shape;
    BuildBatch();
    preloadDone = true;
    // The slot is emptied and preloadDone set before the callback runs, so the callback may call
    // getArrow again and is answered at once.
    safeCall(std::exchange(getOneArrow, nullptr));
}

void ArrowManager::getArrow(OnArrow callback) {
    if (!preloadDone) {
        getOneArrow = std::move(callback);
        return;
    }
    if (!ArrowGroup) return;
    ReclaimSpent();
    if (container.empty()) BuildBatch();
    safeCall(callback);
}

void ArrowManager::safeCall(const OnArrow& callback) {
    if (!callback) return;
    // Needs a container that is not empty. Both callers see to that, since a batch has at least
    // one projectile.
    const Ref<ArrowObject> arrow = container.front();
    container.pop_front();
    used.push_back(arrow);
    arrow->GetObject()->SetActive(true);
    callback(arrow);
}

void ArrowManager::BuildBatch() {
    for (int i = 0; i < totalArrowCount; ++i) container.push_back(BuildArrow());
    // A first batch of 11 is followed by batches of 5, while a first batch of 3 stays at 3.
    totalArrowCount = std::min(totalArrowCount, kLargestLaterBatch);
}

Ref<ArrowObject> ArrowManager::BuildArrow() const {
    const Ref<Object> holder = Object::Create("Arrow", ArrowGroup);
    const Ref<Object> shape = engine::Instantiate(shapeTemplate, holder->GetTransform());
    shape->SetName("ArrowObj");
    const auto materials = shape->GetComponentInChildren<RendererGather>();
    if (materials && Core::hardware) materials->ApplyMaterial(Core::hardware->m_feature());

    const auto node = [&](const std::string& name) { return SceneUtils::FindChild(shape->GetTransform(), name); };
    const Ref<ArrowObject> arrow = holder->AddComponent<ArrowObject>();
    arrow->SetShape(shape, node(headNodeName), node(tailNodeName), node(centerNodeName),
                    engine::Instantiate(ScarObj, holder->GetTransform())->GetComponent<ArrowScar>());
    holder->SetActive(false);
    return arrow;
}

void ArrowManager::ReclaimSpent() {
    std::erase_if(used, [this](Ref<ArrowObject> arrow) {
        // A reference is null once its object has been destroyed, for example along with the
        // target it was stuck in; it is just dropped.
        if (!arrow) return true;
        if (!arrow->IsSpent()) return false;
        arrow->GetObject()->SetActive(false);
        // A spent projectile may still hang on a target or have no parent. Renew does not change
        // the parent, so it is restored here.
        arrow->GetTransform()->SetParent(ArrowGroup, false);
        arrow->Renew();
        container.push_back(arrow);
        return true;
    });
}

void ArrowManager::SafeClearAll() {
    // Only the references are dropped, so these projectiles will not be reused by the pool.
    used.clear();
    DestroyAll(container);
}

void ArrowManager::ClearAll() {
    DestroyAll(used);
    DestroyAll(container);
}

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/shooting/arrow_loader.h"

class ArrowObject;
struct ProArrowCfg;

/// Keeps the projectiles of one battle ready. Those that are spent and no longer seen are used again, so a battle of
/// any length needs only a handful; one that stays stuck in a target or lies on the field is left there.
class ArrowManager : public std::enable_shared_from_this<ArrowManager> {
public:
    using OnArrow = std::function<void(engine::Ref<ArrowObject>)>;

    /// The present pool, or a new one that starts loading `ArrowCount` projectiles and a spare.
    static std::shared_ptr<ArrowManager> getInstance(const ProArrowCfg& arrowCfg, int ArrowCount);
    /// Forgets the pool; its objects go with their scene.
    static void clearInstance() { _arrowMgr = nullptr; }

    /// For `getInstance`.
    ArrowManager(const ProArrowCfg& arrowCfg, int ArrowCount);

    /// Hands over one active projectile, in exchange for the one asked for before. The answer comes at once, except
    /// while the first batch is loading: then only the latest request is served, once.
    void getArrow(OnArrow callback);
    /// Destroys the waiting projectiles, and leaves those handed out where they are.
    void SafeClearAll();
    void ClearAll();

private:
    void Preload();
    void ScarLoaded(engine::Ref<engine::Object> scar);
    void ArrowLoaded(engine::Ref<engine::Object> shape);
    void BuildBatch();
    engine::Ref<ArrowObject> BuildArrow() const;
    void ReclaimSpent();
    void safeCall(const OnArrow& callback);

    static inline std::shared_ptr<ArrowManager> _arrowMgr;

    std::deque<engine::Ref<ArrowObject>> container;
    std::vector<engine::Ref<ArrowObject>> used;
    /// The size of the next batch.
    int totalArrowCount;
    ArrowLoader _loader;
    bool preloadDone = false;
    OnArrow getOneArrow;

    std::string headNodeName;
    std::string tailNodeName;
    std::string centerNodeName;
    engine::Ref<engine::Object> shapeTemplate;
    engine::Ref<engine::Object> ScarObj;
    engine::Ref<engine::Transform> ArrowGroup;
};

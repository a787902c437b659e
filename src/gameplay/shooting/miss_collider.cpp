/*
 * Creates the miss collider from its template on first request and sets it at a given depth.
 */
#include "gameplay/shooting/miss_collider.h"

#include "data/loading/res_loader_mgr.h"
#include "engine/scene/scene.h"

engine::Ref<MissCollider> MissCollider::ctorOne() {
    if (!_go) {
        const auto prefab = ResLoaderMgr::Instance().Load("UnPack/MissingFire", ResCacheMode::Prefab);
        if (!prefab) return nullptr;
        _go = engine::Instantiate(prefab);
    }
    return _go->GetComponent<MissCollider>();
}

void MissCollider::SetEnvs(float distace, float add_value, engine::Ref<engine::Transform> parent) {
    // A distance of 200 and 130 added give z 330, measured in the parent it had before this call.
    GetTransform()->SetLocalPosition(engine::WithZ(GetTransform()->LocalPosition().XY(), distace + add_value));
    GetTransform()->SetParent(parent);
}

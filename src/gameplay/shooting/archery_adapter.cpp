/*
 * Forwards broadcast shot events to the single bullet in currBullet. Start registers the
 * listeners, which test the bullet at each event, so shots may come before LoadBullet has
 * finished. LoadBullet runs over several steps: it loads the template, waits for the projectile
 * node to appear under the arm, and hangs the bullet there, hidden.
 */
#include "gameplay/shooting/archery_adapter.h"

#include "engine/scene/scene.h"
#include "gameplay/shooting/bullet_controller.h"
#include "gameplay/shooting/shot_events.h"

using engine::Ref;

namespace {

constexpr std::string_view kProjectileRoot =
    "Arm/root/weapon_mount/Bow/Scalar/anim_node/root_LongBow_joint/arrow_joint/arrow_root/Arrow/ArrowObj/root";
constexpr char kBulletNode[] = "Bullet";

}  // namespace

void ArcheryAdapter::Describe(engine::Schema<ArcheryAdapter>& schema) {
    schema.Field("currBullet", &ArcheryAdapter::currBullet);
}

void ArcheryAdapter::Start() {
    GetObject()->SurviveLoads();
    Messenger::AddListener(Events::kShootGo, this, [this](std::shared_ptr<ShootData> data) {
        if (currBullet) currBullet->OnFire(std::move(data));
    });
    Messenger::AddListener(Events::kShootMiss, this, [this](float) {
        if (currBullet) currBullet->OnMiss();
    });
    Messenger::AddListener(Events::kShootDone, this, [this](float, bool) {
        if (currBullet) currBullet->OnDone();
    });
    Messenger::AddListener(Events::kReuseBullet, this, [this] {
        if (currBullet) currBullet->OnReuse();
    });
}

engine::Routine ArcheryAdapter::LoadBullet(Ref<engine::Transform> humanTf) {
    const auto load = engine::Resources::LoadAsync<engine::Template>("Prefabs/" + std::string(BULLET_NAME));
    co_await load;
    while (humanTf && !humanTf->Find(kProjectileRoot)) co_await engine::NextStep();
    // The arm can vanish during the waits, so it is tested again before use. A failed load ends
    // here too.
    if (!humanTf || !load.Result()) co_return;

    const Ref<engine::Transform> root = humanTf->Find(kProjectileRoot);
    if (!root->Find(kBulletNode)) {
        const Ref<engine::Object> bullet = engine::Instantiate(load.Result()->Root(), root);
        // The Find above looks for this name, so a second call on the same arm adds no second
        // bullet.
        bullet->SetName(kBulletNode);
        currBullet = bullet->GetComponent<kestrix::BulletController>();
    }
    if (currBullet) currBullet->GetObject()->SetActive(false);
}

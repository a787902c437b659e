/*
 * Plays back a shot whose outcome already stands in its ShootData. Shoot detaches the projectile,
 * renews it, places it at the start and starts a Flight routine on the camera. Step by step that
 * routine moves the projectile through MoveAlong, then hands at most one due hit to its target.
 * Once the time is over and no hit is left, the projectile takes its final pose and the camera is
 * told.
 */
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "gameplay/shooting/arrow_object.h"
#include "gameplay/shooting/arrow_scar.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using engine::Ref;
using engine::Vec3;

namespace {

/// A shot into the ground whose curve bends no deeper than this ignores the wind.
constexpr float kWindlessDepth = 200;
constexpr int kMostFiresFromPellets = 4;
constexpr Vec3 kPassThroughCloseUp{-5, 2, -10};

// A ground shot with a controlPos.z of 150 ends at fireDirectDestPos; with 201, or with another
// target type, it ends at fireDestPos.
Vec3 EndOfFlight(const ShootData& data) {
    const bool windless = data.targetType == HitObjectType::Ground && data.controlPos.z <= kWindlessDepth;
    return windless ? data.fireDirectDestPos : data.fireDestPos;
}

}  // namespace

/// One flight. It runs on the camera and holds all that it needs, so nothing that befalls the projectile loses a hit or
/// leaves the shot open.
class ArrowObject::Flight {
public:
    Flight(Ref<ArrowObject> arrow, std::shared_ptr<ShootData> data, Ref<TargetManager> targets,
           Ref<LocalMoveCamera> camera)
        : arrow(arrow), finalTarget(arrow->final_to), data(std::move(data)), targets(targets), camera(camera) {}

    // Takes the flight by value, so that the routine's own frame keeps the shot alive and `data`
    // valid across each wait.
    static engine::Routine Run(Flight flight) {
        const ShootData& data = *flight.data;
        const Vec3 endPos = EndOfFlight(data);
        const double startTime = engine::Time::PreciseNow();
        float elapsed = 0;
        // Goes on past hitTime while hits are left, since a step delivers no more than one: three
        // hits due together take three steps.
        do {
            co_await engine::NextStep();
            if (!flight.targets) co_return;
            elapsed = static_cast<float>(engine::Time::PreciseNow() - startTime);
            // A totalTime of 0 puts the projectile at the end on the first step instead of
            // dividing by zero.
            const float share = data.totalTime > 0 ? elapsed / data.totalTime : 1;
            if (flight.arrow) flight.arrow->MoveAlong(engine::Lerp(data.firePos, endPos, share), endPos);
            flight.DeliverNextHit(elapsed);
        } while (elapsed <= data.hitTime || flight.nextHit < std::ssize(data.listResults));

        if (flight.arrow) {
            flight.arrow->tryPhysicalCollision(data, data.targetMat, data.targetType, data.getHited(), endPos);
        }
        flight.camera->OnCollision(flight.finalTarget, flight.arrow, flight.data, *flight.targets);
    }

private:
    void DeliverNextHit(float elapsed) {
        ShootResult* hit = getNextHitTarget(nextHit, data.get());
        if (!hit || elapsed < hit->hitTime) return;
        // Counted before the target is looked up, so that a target that is gone cannot hold up the
        // loop in Run.
        const int sequence = nextHit++;

        // A new wave may have taken the target over since the shot.
        Ref<TargetObject> target = targets->FindObject(data->round, hit->id);
        if (!target) target = targets->FindObject(targets->Host().CurrentRound(), hit->id);
        if (!target) return;

        target->MultiOnCollider(*data, *hit, sequence);
        if (LocalMoveCamera::ShowsEachHit(data->weaponId)) {
            camera->PlayHitFx(data, *hit, arrow);
            // The machine crossbow skips the count and asks for a fire with each hit; other
            // weapons stop after the fourth, so a fifth pellet brings none.
            if (UIManager::IsMachineCrossbow(data->weaponId) || ++fires <= kMostFiresFromPellets) {
                camera->PlayCatchFireFx(data, hit);
            }
        }
        if (sequence == 0 && data->PassedThroughAll()) {
            camera->CloseUpShot(kPassThroughCloseUp, *data);
        }
    }

    Ref<ArrowObject> arrow;
    Ref<TargetObject> finalTarget;
    std::shared_ptr<ShootData> data;
    Ref<TargetManager> targets;
    Ref<LocalMoveCamera> camera;
    int nextHit = 0;
    int fires = 0;
};

void ArrowObject::Shoot(std::shared_ptr<ShootData> data, Ref<TargetManager> targetMgr, float /*velocity*/,
                        Ref<LocalMoveCamera> local) {
    if (!data || !local) return;
    const bool isBolt = UIManager::IsMachineCrossbow(data->weaponId);
    const Ref<engine::Transform> transform = GetTransform();
    if (transform->Parent()) m_parent = transform->Parent();
    transform->SetParent(nullptr);
    // Must come before the flags below, which it would otherwise put back to their new state. The
    // old parent is noted earlier still, because detaching loses it.
    Renew();
    shotOpen = wasShot = true;
    vanishes = data->weaponType == kestrix::data::Machinegun && !isBolt;

    transform->SetPosition(data->firePos);
    transform->LookAt(data->fireDirectDestPos);
    // The crossbows of target practice loose arrows, which stay in what they hit.
    const bool showsBolt = isBolt || ShootsArrows(data->weaponId);
    if (m_mcollider) m_mcollider->GetObject()->SetActive(showsBolt);
    if (m_slug) m_slug->SetActive(!showsBolt);
    // It starts right before the eye, where it would fill the view: it is seen from its first move on.
    m_objShape->GetTransform()->SetLocalScale(engine::kZero);
    GetObject()->SetActive(true);
    local->StartRoutine(Flight::Run({this, std::move(data), targetMgr, local}));
}

void ArrowObject::MoveAlong(Vec3 point, Vec3 endPos) {
    const Ref<engine::Transform> transform = GetTransform();
    m_objShape->GetTransform()->SetLocalScale(engine::kOne);
    if (final_to) {
        // With a final target the head, not the centre, stops at the end: if the head is 2 ahead
        // and endPos.z is 100, the centre is held at z 98. This relies on shots flying towards
        // greater z.
        const Vec3 toHead = transform->Rotation() * getHeadDiffPosFromCenter();
        if ((point + toHead).z >= endPos.z) point = endPos - toHead;
    }
    // A projectile held at the end no longer advances, and so keeps its heading.
    if (point.z > transform->Position().z) transform->LookAt(point);
    transform->SetPosition(point);
}

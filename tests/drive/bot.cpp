#include "drive/bot.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/crosshair_object.h"
#include "gameplay/shooting/drag_processor.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

namespace drive {
namespace {

using engine::Camera;
using engine::Input;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

constexpr float kReactionSeconds = 0.3f;
/// Out of sight for longer, a target has to be noticed anew.
constexpr float kMemorySeconds = 1;
/// What takes no harm for so long is left alone for as long again.
constexpr float kPatienceSeconds = 5;

// The hand, in pixels of the virtual screen.
constexpr float kHandSpeed = 1800;
/// The share of the way to its goal that it goes in one step.
constexpr float kHandGain = 0.16f;
/// A rifle's aim glides on after the finger: a steadier hand keeps it from swinging past.
constexpr float kPracticeHandGain = 0.06f;
constexpr float kPracticeDamping = 1.4f;
constexpr float kPracticeThumbShift = 360;
constexpr float kTremor = 30;
constexpr float kTremorSeconds = 0.35f;
/// Where the thumb rests, and how far it reaches before it has to be set down anew.
constexpr Vec2 kRest{480, 700};
constexpr float kReach = 400;
/// Set down again in the very next step, a finger would never have been seen to lift.
constexpr float kAirSeconds = 0.04f;

float Now() {
    return engine::Time::RealNow();
}

Vec2 Crosshair() {
    return engine::Screen::Size() / 2;
}

/// Where the middle of a collider shows, unless it is off the screen or something else is in front.
std::optional<Vec2> Glimpse(const Camera& eye, const TargetObject& target, Ref<engine::Collider> collider) {
    if (!collider || !collider->Running()) return std::nullopt;
    const Vec3 shown = eye.WorldToScreenPoint(collider->Bounds().Center());
    if (shown.z <= 0 || !engine::Rect{0, 0, engine::Screen::kWidth, engine::Screen::kHeight}.Contains(shown.XY()))
        return std::nullopt;

    const auto hit =
        engine::Physics::Raycast(eye.ScreenPointToRay(shown.XY()), engine::Physics::kAnyDistance, engine::kNoTriggers);
    return hit && target.FindCollider(hit->collider) ? std::optional(shown.XY()) : std::nullopt;
}

/// The head if it shows, else the first part that does.
std::optional<Vec2> AimPoint(const Camera& eye, const TargetObject& target) {
    constexpr int kHeadScore = 1;
    auto parts = target.targetCtrl->colliders;
    std::ranges::stable_partition(parts, [](const auto& part) { return part.score == kHeadScore; });
    for (const auto& part : parts) {
        if (const auto point = part.score >= 0 ? Glimpse(eye, target, part.collider) : std::nullopt) return point;
    }
    return std::nullopt;
}

/// Bullets, then fighters, then the rest; within each, what is near.
float Urgency(const TargetObject& target) {
    const float rank = target.Kind() == TargetObject::ObstacleType::CSMonsterBullet ? 0 : target.IsFighter() ? 1 : 2;
    return rank * 1000 + target.getWorldPos().z;
}

}  // namespace

bool Bot::BattleLeft() const {
    return sawBattle && !ShootMediator::Current();
}

void Bot::Think() {
    const ShootMediator* battle = ShootMediator::Current();
    sawBattle |= battle != nullptr;
    if (battle) {
        const int before = std::exchange(life, std::max(battle->CurPlayer->curHp, 0));
        wounds += std::max(before - life, 0);
    }
    if (!battle || !battle->baseView || !battle->baseView->targetMgr || !Camera::Main()) return Lift();
    if (AnswerPanel()) return;
    if (battle->gameType == GameType::TargetPractice) return PlayPractice(*battle);

    if (const auto sighting = ChooseTarget()) {
        Attack(*sighting);
    } else {
        LookAround();
    }
}

bool Bot::AnswerPanel() {
    const auto buttons = engine::Interface::Pressables();
    const auto answer = std::ranges::find_if(buttons, [](const engine::Pressable& button) {
        const std::string path = button.object->Path();
        const bool declines = button.object->Name() == "Close" && (path.find("RelivePanel") != std::string::npos ||
                                                                   path.find("Resurrection") != std::string::npos);
        return button.interactable && !button.covered && (declines || button.object->Name() == "Take");
    });
    if (answer == buttons.end()) {
        panelSeen.reset();
        return false;
    }

    Lift();
    if (!panelSeen) panelSeen = Now();
    if (Now() - *panelSeen >= 2 * kReactionSeconds) {
        Input::QueueTouchDown(answer->position);
        Input::QueueTouchUp(answer->position);
        panelSeen.reset();
    }
    return true;
}

std::optional<Bot::Sighting> Bot::ChooseTarget() {
    /// It does not switch targets for a small gain.
    constexpr float kLoyalty = 15;
    const ShootMediator& battle = *ShootMediator::Current();
    std::optional<Sighting> best;
    for (const auto& target : battle.baseView->targetMgr->GetRoundTargets(battle.CurPlayer->curRound)) {
        if (!target || !target->IsActivated() || !target->targetCtrl) continue;
        const auto point = AimPoint(*Camera::Main(), *target);
        if (!point || !HasReactedTo(*target)) continue;
        const float urgency = Urgency(*target) - (target == quarry ? kLoyalty : 0);
        if (!best || urgency < best->urgency) best = Sighting{target, *point, urgency};
    }
    return best;
}

bool Bot::HasReactedTo(const TargetObject& target) {
    Memory& memory = memories[target.InstanceId()];
    if (Now() - memory.lastSeen > kMemorySeconds) memory.firstSeen = Now();
    memory.lastSeen = Now();
    return Now() - memory.firstSeen >= kReactionSeconds && Now() >= memory.ignoredUntil;
}

void Bot::Attack(const Sighting& sighting) {
    lastAttack = Now();
    if (sighting.target != quarry || sighting.target->Life() != quarryLife) {
        quarry = sighting.target;
        quarryLife = quarry->Life();
        lastProgress = Now();
    }
    if (Now() - lastProgress > kPatienceSeconds) {
        memories[quarry->InstanceId()].ignoredUntil = Now() + kPatienceSeconds;
        quarry = nullptr;
        return Lift();
    }

    if (Now() >= nextTremor) {
        tremor = random.InsideUnitSphere().XY() * kTremor;
        nextTremor = Now() + kTremorSeconds;
    }
    Steer(sighting.point + tremor);
}

// It faces the far doors again and, while nothing comes, glances to either side.
void Bot::LookAround() {
    constexpr float kGlanceAfterSeconds = 2;
    constexpr float kGlanceWidth = 22;
    constexpr float kSettled = 12;

    const float idle = Now() - lastAttack;
    if (idle < kReactionSeconds) return;
    const float side = idle > kGlanceAfterSeconds ? std::sin((idle - kGlanceAfterSeconds) * 1.5f) : 0;
    const Camera& eye = *Camera::Main();
    const Vec2 goal = eye.WorldToScreenPoint(eye.GetTransform()->Position() + Vec3{side * kGlanceWidth, -3, 60}).XY();
    if (Distance(goal, Crosshair()) > kSettled) Steer(goal);
}

void Bot::PlayPractice(const ShootMediator& battle) {
    /// How near the crosshair must be, and for how long, before it lets go; and when it gives up holding still.
    constexpr float kSteady = 12;
    constexpr float kSteadySeconds = 0.35f;
    constexpr float kLongestDrawSeconds = 7;

    const Shooter& shooter = *battle.baseView->shooter;
    const bool ready = QV::Util::DragProcessor::IsActivated && !shooter.isStopShoot && !shooter.bulletFlying;
    if (!finger && (!ready || shooter.Status() != Shoot_Status::Idle || Now() < liftedAt + kReactionSeconds)) return;

    // It picks the nearest target that it has seen, and keeps to it until it falls.
    if (!quarry || !quarry->IsActivated() || !quarry->isRealTarget) {
        quarry = nullptr;
        float nearest = 0;
        for (const auto& target : battle.baseView->targetMgr->foundRealTarget(battle.CurPlayer->curRound)) {
            if (!target || !Bullseye(*target) || !HasReactedTo(*target)) continue;
            if (!quarry || target->getWorldPos().z < nearest) quarry = target, nearest = target->getWorldPos().z;
        }
    }

    if (!finger) {
        drawnAt = Now();
        steadySince.reset();
        lastError.reset();
        // The thumb goes down on the side away from the target, to have room for the drag towards it.
        const auto seen = quarry ? Bullseye(*quarry) : std::nullopt;
        const float side = seen ? (seen->x < Crosshair().x ? 1.0f : -1.0f) : 0.0f;
        finger = kRest + Vec2{side * kPracticeThumbShift, 0};
        return Input::QueueTouchDown(*finger);
    }
    // A round that waits for the first aim shows its targets once the scope is up.
    const bool zoomed = shooter.aimStatus() == Aiming_Status::Aim_End;
    if (const auto bull = quarry ? BullseyeCentre(*quarry) : std::nullopt) {
        if (Now() >= nextTremor) {
            tremor = random.InsideUnitSphere().XY() * (kTremor / 4);
            nextTremor = Now() + kTremorSeconds;
        }
        // The shot goes from the eye through the crosshair, which turns with the gun; the view turns only once the
        // gun has turned as far as it goes.
        const Camera& eye = *Camera::Main();
        const Vec3 shown = eye.WorldToScreenPoint(*bull);
        const Vec2 aim = shown.XY() + tremor;
        const Vec2 crosshair = shooter.crosshairCtrl
                                   ? eye.WorldToScreenPoint(shooter.crosshairCtrl->GetTransform()->Position()).XY()
                                   : Crosshair();
        if (shown.z > 0 && Distance(aim, crosshair) > kSteady) {
            steadySince.reset();
            // It eases off as the crosshair closes in, so that the gliding aim does not carry it past.
            const Vec2 error = aim - crosshair;
            const Vec2 closing = lastError ? error - *lastError : Vec2{};
            lastError = error;
            const Vec2 wanted = error * kPracticeHandGain + closing * kPracticeDamping;
            *finger += wanted.Normalized() * std::min(wanted.Length(), kHandSpeed * engine::Time::kStepSeconds);
            return Input::QueueTouchMove(*finger);
        }
        lastError.reset();
        if (!steadySince) steadySince = Now();
    }
    const bool steady = zoomed && steadySince && Now() - *steadySince >= kSteadySeconds;
    if (steady || (zoomed && !quarry && Now() - drawnAt > 2 * kReactionSeconds) ||
        Now() - drawnAt > kLongestDrawSeconds) {
        Lift();
    }
}

std::optional<Vec3> Bot::BullseyeCentre(const TargetObject& target) const {
    const auto rings = target.FindNode("score");
    std::optional<Vec3> best;
    int bestScore = -1;
    for (const auto& collider : rings ? rings->GetObject()->GetComponentsInChildren<engine::Collider>()
                                      : std::vector<Ref<engine::Collider>>{}) {
        const int score = target.getScore(target.getScoreIndex(collider));
        if (score > bestScore) best = collider->Bounds().Center(), bestScore = score;
    }
    return best;
}

std::optional<Vec2> Bot::Bullseye(const TargetObject& target) const {
    const Camera& eye = *Camera::Main();
    const auto rings = target.FindNode("score");
    for (const auto& collider : rings ? rings->GetObject()->GetComponentsInChildren<engine::Collider>()
                                      : std::vector<Ref<engine::Collider>>{}) {
        if (const auto point = Glimpse(eye, target, collider)) return point;
    }
    return std::nullopt;
}

void Bot::Steer(Vec2 point) {
    if (!finger) {
        if (Now() < liftedAt + kAirSeconds) return;
        finger = kRest;
        return Input::QueueTouchDown(*finger);
    }
    const Vec2 wanted = (point - Crosshair()) * kHandGain;
    *finger += wanted.Normalized() * std::min(wanted.Length(), kHandSpeed * engine::Time::kStepSeconds);
    Input::QueueTouchMove(*finger);
    if (Distance(*finger, kRest) > kReach) Lift();
}

void Bot::Lift() {
    if (!finger) return;
    Input::QueueTouchUp(*std::exchange(finger, std::nullopt));
    liftedAt = Now();
}

}  // namespace drive

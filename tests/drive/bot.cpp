#include "drive/bot.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "drive/bot_limits.h"

#include "combat/hud/float_damage_text.h"
#include "combat/hud/hp_manager.h"
#include "data/records/Weapons.pb.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/crosshair_object.h"
#include "gameplay/shooting/drag_processor.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/exploding_key_pig.h"
#include "gameplay/targets/target_controller.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "services/contrast_test.h"

namespace drive {
namespace {

using engine::Camera;
using engine::Input;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using namespace limits;

float Now() {
    return engine::Time::RealNow();
}

Vec2 Crosshair() {
    return engine::Screen::Size() / 2;
}

bool OnScreen(Vec3 shown) {
    return shown.z > 0 && engine::Rect{0, 0, engine::Screen::kWidth, engine::Screen::kHeight}.Contains(shown.XY());
}

/// What is drawn of a target, its life bar left out.
engine::Bounds Drawn(const TargetObject& target) {
    engine::Bounds drawn;
    if (!target.m_objShape) return drawn;
    for (const auto& mesh : target.m_objShape->GetComponentsInChildren<engine::Renderer>()) {
        if (mesh->Enabled() && !mesh->GetComponentInParent<HpManager>()) drawn.Enclose(mesh->WorldBounds());
    }
    return drawn;
}

/// Whether a shot at that point of the screen would meet the target, and nothing in front of it.
bool Shows(const Camera& eye, const TargetObject& target, Vec2 point) {
    const auto hit =
        engine::Physics::Raycast(eye.ScreenPointToRay(point), engine::Physics::kAnyDistance, engine::kNoTriggers);
    return hit && target.FindCollider(hit->collider);
}

/// Where the middle of a collider shows, unless it is off the screen or something else is in front. A board's rings
/// are drawn where their colliders are.
std::optional<Vec2> Glimpse(const Camera& eye, const TargetObject& target, Ref<engine::Collider> collider) {
    if (!collider || !collider->Running()) return std::nullopt;
    const Vec3 shown = eye.WorldToScreenPoint(collider->Bounds().Center());
    return OnScreen(shown) && Shows(eye, target, shown.XY()) ? std::optional(shown.XY()) : std::nullopt;
}

/// Where a player aims at what is drawn: the head, near the top of a figure that has one, else the middle; the middle
/// if the head is hidden. Nothing when neither shows.
std::optional<Vec2> AimPoint(const Camera& eye, const TargetObject& target) {
    constexpr int kHeadScore = 1;
    /// The head's middle lies so far down a figure.
    constexpr float kHeadDepth = 0.12f;
    const engine::Bounds drawn = Drawn(target);
    if (drawn.Empty()) return std::nullopt;
    const Vec3 middle = eye.WorldToScreenPoint(drawn.Center());
    if (!OnScreen(middle)) return std::nullopt;

    const bool hasHead =
        std::ranges::any_of(target.targetCtrl->colliders, [](const auto& part) { return part.score == kHeadScore; });
    if (hasHead) {
        const Vec3 head = eye.WorldToScreenPoint(drawn.Center() + Vec3{0, drawn.Extents().y * (1 - 2 * kHeadDepth), 0});
        if (OnScreen(head) && Shows(eye, target, head.XY())) return head.XY();
    }
    return Shows(eye, target, middle.XY()) ? std::optional(middle.XY()) : std::nullopt;
}

/// How tall the drawn monster looks, in pixels.
float ShownHeight(const Camera& eye, const TargetObject& target) {
    const engine::Bounds drawn = Drawn(target);
    if (drawn.Empty()) return 0;
    const Vec3 top = eye.WorldToScreenPoint(drawn.Center() + Vec3{0, drawn.Extents().y, 0});
    const Vec3 bottom = eye.WorldToScreenPoint(drawn.Center() - Vec3{0, drawn.Extents().y, 0});
    return std::abs(top.y - bottom.y);
}

struct ScoringPart {
    Ref<engine::Collider> collider;
    int score = 0;
};

/// What scores on a target, best first: a board's rings, or the parts of a bottle, a fruit or a figure.
std::vector<ScoringPart> ScoringParts(const TargetObject& target) {
    std::vector<ScoringPart> parts;
    if (const auto rings = target.FindNode("score")) {
        for (const auto& collider : rings->GetObject()->GetComponentsInChildren<engine::Collider>()) {
            parts.push_back({collider, target.getScore(target.getScoreIndex(collider))});
        }
    }
    if (target.targetCtrl) {
        for (const auto& part : target.targetCtrl->colliders) {
            if (part.collider && part.score > 0) parts.push_back({part.collider, part.score});
        }
    }
    std::ranges::stable_sort(parts, std::ranges::greater{}, &ScoringPart::score);
    return parts;
}

bool HoldsAKey(const TargetObject& target) {
    return !target.IsDead && dynamic_cast<const ExplodingKeyPig*>(target.aniPlayer.Get());
}

/// A target that scores nothing, which the field's cue shows as one that may be shot: a beehive.
bool MayBeShot(const TargetObject& target) {
    return !target.IsDead && target.targetCtrl &&
           target.targetCtrl->promptType == kestrix::TargetController::TargetPromptType::CanAttack;
}

/// Where a shot counts: the scoring parts, or the whole of a target that scores nothing but holds a key or may be shot.
std::vector<ScoringPart> AimedParts(const TargetObject& target) {
    std::vector<ScoringPart> parts = ScoringParts(target);
    if (parts.empty() && (HoldsAKey(target) || MayBeShot(target)) && target.targetCtrl) {
        for (const auto& part : target.targetCtrl->colliders) {
            if (part.collider) parts.push_back({part.collider, part.score});
        }
    }
    return parts;
}

/// Bullets, then fighters, then the rest; within each, what looks biggest.
float Urgency(const TargetObject& target, float shownHeight) {
    const float rank = target.Kind() == TargetObject::ObstacleType::CSMonsterBullet ? 0 : target.IsFighter() ? 1 : 2;
    return rank * 10'000 - shownHeight;
}

/// The videos watched in the battle under way, by the panel that offered them. It outlives a bot, since a battle may
/// be played in several spells.
std::set<std::string>& VideosWatched(const ShootMediator& battle) {
    static int watchedIn = 0;
    static std::set<std::string> watched;
    if (std::exchange(watchedIn, battle.baseView->InstanceId()) != watchedIn) watched.clear();
    return watched;
}

/// What a player keeps of the attempts at a shooting ground's levels: where each round's targets first showed, in the
/// order that they showed. Like the videos watched, it outlives a bot, and it outlives the battle too: a retry of a
/// level is played with what the screen showed in the last attempt at it.
struct Recollection {
    struct Sight {
        int round = 0;
        /// Where on the range the target's best part showed first, and last.
        Vec3 place, lastPlace;
        /// Which target it was, in the attempt that saw it.
        int target = 0;
    };

    int battle = 0;
    int level = 0;
    std::vector<Sight> seen;
    std::map<int, std::vector<Sight>> lastAttempts;
    /// A sight of the last attempt at the level under way: since when it has been looked for, once it has been, and
    /// whether it has come again or been given up.
    struct Expected {
        Sight sight;
        std::optional<float> lookedFor;
        bool met = false;
    };
    std::vector<Expected> expected;
    /// The targets of this attempt that are the last one's runners.
    std::set<int> runners;

    static bool Runs(const Sight& sight) {
        constexpr float kRun = 8;
        return Distance(sight.place, sight.lastPlace) > kRun;
    }
    /// How far a point lies from the line that a runner ran along, before or after the part of it that was seen.
    static float ApartFromWay(Vec3 point, Vec3 from, Vec3 to) {
        const Vec3 way = to - from;
        return Distance(point, from + way * (Dot(point - from, way) / way.SqrLength()));
    }
    /// Starts a new attempt when the battle is not the one under way, keeping the one before for its level.
    void Follow(const ShootMediator& battle) {
        const int id = battle.baseView->InstanceId();
        if (std::exchange(this->battle, id) == id) return;
        if (!seen.empty()) lastAttempts[level] = std::move(seen);
        seen.clear();
        level = battle.challenge ? battle.challenge->ID : 0;
        expected.clear();
        if (const auto last = lastAttempts.find(level); last != lastAttempts.end()) {
            for (const Sight& sight : last->second) expected.push_back({.sight = sight, .lookedFor = {}});
        }
        runners.clear();
    }

    /// Notes where a target shows; when it shows for the first time, that the sight of the last attempt nearest its
    /// place, in its round, has come again.
    void Saw(int round, const TargetObject& target, Vec3 place) {
        constexpr float kSamePlace = 6;
        const auto known = std::ranges::find(seen, target.InstanceId(), &Sight::target);
        if (known != seen.end()) {
            known->lastPlace = place;
            return;
        }
        seen.push_back({round, place, place, target.InstanceId()});
        // One that shows on the way a runner of the last attempt ran is that runner, which went by too fast to be hit.
        for (const Expected& other : expected) {
            const Sight& sight = other.sight;
            if (sight.round == round && Runs(sight) && ApartFromWay(place, sight.place, sight.lastPlace) <= kSamePlace)
                runners.insert(target.InstanceId());
        }
        Expected* nearest = nullptr;
        for (Expected& other : expected) {
            const float apart = Distance(other.sight.place, place);
            if (other.met || other.sight.round != round || apart > kSamePlace) continue;
            if (!nearest || apart < Distance(nearest->sight.place, place)) nearest = &other;
        }
        if (nearest) nearest->met = true;
    }

    /// Where the next target of the round showed in the last attempt and has not shown yet in this one. One that ran
    /// across the range is not waited for where it first showed, and a place that has been looked at for long enough
    /// with nothing there is given up.
    std::optional<Vec3> Next(int round) {
        constexpr float kLongestLookSeconds = 8;
        for (auto& [sight, lookedFor, met] : expected) {
            if (met || sight.round != round || Runs(sight)) continue;
            if (!lookedFor) lookedFor = Now();
            if (Now() - *lookedFor < kLongestLookSeconds) return sight.place;
            met = true;
        }
        return std::nullopt;
    }
};

Recollection& Recalled() {
    static Recollection recollection;
    return recollection;
}

/// The view's fire button, which the other thumb holds while the aim lies so near the target, in pixels.
constexpr std::string_view kFireButton = "Fire";
constexpr int kFireFinger = 1;
constexpr float kFireButtonPixels = 60;

/// The panels that settle a level on a shooting ground, won or lost, with or without its crown.
constexpr std::string_view kSettlement = "SettlePanelOf";

/// Whether the aim glides on after the thumb. Where the group plays without the glide a shotgun's view follows the
/// thumb at once, and a thumb goes straight for the target, as in a fight.
bool Glides(const ShootMediator& battle) {
    return !(battle.CurPlayer->weaponType() == kestrix::data::WeaponType::Shotgun &&
             kestrix::ContrastTest::noSistance());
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
        score = battle->CurPlayer->curScore;
        shots = battle->CurPlayer->curArrow;
    }
    if (!battle || !battle->baseView || !battle->baseView->targetMgr || !Camera::Main()) {
        HoldFireButton(false);
        return Lift();
    }
    if (AnswerPanel(VideosWatched(*battle))) return HoldFireButton(false);
    if (battle->gameType == GameType::TargetPractice) return PlayPractice(*battle);

    const auto sighting = ChooseTarget();
    if (sighting) {
        Attack(*sighting);
    } else {
        LookAround();
    }
    HoldFireButton(sighting && finger && Distance(sighting->point, Crosshair()) < kFireButtonPixels &&
                   battle->baseView->HasFireButton());
}

bool Bot::AnswerPanel(std::set<std::string>& videosWatched) {
    const auto buttons = engine::Interface::Pressables();
    // A level's settlement may end with an advertisement card, after which its continue button is back and nothing
    // more comes of the settlement: a player goes on from there. Before the card, the settlement is still counting.
    const auto shows = [&](std::string_view part) {
        return std::ranges::any_of(buttons, [&](const engine::Pressable& button) {
            return button.object->Path().find(part) != std::string::npos;
        });
    };
    settlementSeen |= shows(kSettlement);
    settlementCarded |= settlementSeen && shows("AdCard/");
    const auto answer = std::ranges::find_if(buttons, [&](const engine::Pressable& button) {
        // It takes a revive, or more shots on a shooting ground, only for a video, and each at most once a battle:
        // a player who has failed again after watching one gives up rather than watch another.
        const std::string path = button.object->Path();
        const std::string_view name = button.object->Name();
        const auto offer = [&](std::string_view panel, std::string_view take) {
            if (path.find(panel) == std::string::npos) return false;
            return name == (watchesAds && !videosWatched.contains(std::string(panel)) ? take : "Close");
        };
        const bool answers = offer("RelivePanel", "Revive") || offer("Resurrection", "More");
        const bool takes = name == "Take" || name == "GotIt" || name == "Collect" ||
                           (settlementCarded && name == "Continue" && path.find(kSettlement) != std::string::npos);
        return button.interactable && !button.covered && (answers || takes);
    });
    if (answer == buttons.end()) {
        panelSeen.reset();
        return false;
    }

    Lift();
    if (!panelSeen) panelSeen = Now();
    if (Now() - *panelSeen >= 2 * kReactionSeconds) {
        const std::string_view name = answer->object->Name();
        if (name == "Revive" || name == "More") {
            ++revivals;
            videosWatched.insert(name == "Revive" ? "RelivePanel" : "Resurrection");
        }
        Input::QueueTouchDown(answer->position);
        Input::QueueTouchUp(answer->position);
        panelSeen.reset();
    }
    return true;
}

std::optional<Bot::Sighting> Bot::ChooseTarget() {
    const ShootMediator& battle = *ShootMediator::Current();
    const Camera& eye = *Camera::Main();
    std::optional<Sighting> best;
    for (const auto& target : battle.baseView->targetMgr->GetRoundTargets(battle.CurPlayer->curRound)) {
        if (!target || !target->IsActivated() || !target->targetCtrl) continue;
        const auto point = AimPoint(eye, *target);
        if (!point || !HasReactedTo(*target)) continue;
        const float looks = ShownHeight(eye, *target) * memories[target->InstanceId()].misjudgement;
        const float urgency = Urgency(*target, looks) - (target == quarry ? kLoyaltyPixels : 0);
        if (!best || urgency < best->urgency) best = Sighting{target, *point, urgency};
    }
    return best;
}

bool Bot::HasReactedTo(const TargetObject& target) {
    Memory& memory = memories[target.InstanceId()];
    if (Now() - memory.lastSeen > kMemorySeconds) {
        memory.firstSeen = Now();
        memory.misjudgement = 1 + random.Range(-kSizeMisjudgement, kSizeMisjudgement);
    }
    memory.lastSeen = Now();
    return Now() - memory.firstSeen >= kReactionSeconds && Now() >= memory.ignoredUntil;
}

void Bot::Attack(const Sighting& sighting) {
    lastAttack = Now();
    if (sighting.target != quarry) {
        quarry = sighting.target;
        lastProgress = Now();
        aimErrorSize = std::max(kAimErrorPixels, kAimErrorShare * Distance(sighting.point, Crosshair()));
        nextCorrection = Now();
    }
    if (SawAHit(sighting.point)) lastProgress = Now();
    if (Now() - lastProgress > kPatienceSeconds) {
        memories[quarry->InstanceId()].ignoredUntil = Now() + kPatienceSeconds;
        quarry = nullptr;
        return Lift();
    }

    if (Now() >= nextCorrection) {
        aimError = random.InsideUnitSphere().XY() * aimErrorSize;
        aimErrorSize = std::max(kAimErrorPixels, aimErrorSize * 2 / 3);
        nextCorrection = Now() + kAimCorrectionSeconds;
    }
    if (Now() >= nextTremor) {
        tremor = random.InsideUnitSphere().XY() * kTremor;
        nextTremor = Now() + kTremorSeconds;
    }
    Steer(sighting.point + aimError + tremor);
}

bool Bot::SawAHit(Vec2 aimedAt) {
    std::set<int> shown;
    bool seen = false;
    for (const auto& number : engine::FindComponents<FloatDamageText>()) {
        shown.insert(number->InstanceId());
        if (numbersShown.contains(number->InstanceId())) continue;
        const Vec3 at = Camera::Main()->WorldToScreenPoint(number->GetTransform()->Position());
        seen |= OnScreen(at) && Distance(at.XY(), aimedAt) < kNumberDistance;
    }
    numbersShown = std::move(shown);
    return seen;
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
    const Shooter& shooter = *battle.baseView->shooter;
    const bool ready = QV::Util::DragProcessor::IsActivated && !shooter.isStopShoot && !shooter.bulletFlying;
    // A shotgun stays loosed between shots; a touch then draws it again as from rest.
    const bool atRest = shooter.Status() == Shoot_Status::Idle || shooter.Status() == Shoot_Status::Loosing;
    const TargetManager& targets = *battle.baseView->targetMgr;
    const int round = battle.CurPlayer->curRound;
    // It notes where each target shows first, for a later attempt at the level.
    Recollection& recalled = Recalled();
    recalled.Follow(battle);
    for (const auto& target : targets.GetRoundTargets(round)) {
        const bool aimed =
            target && (target->isRealTarget || MayBeShot(*target) || (goesForKeys && HoldsAKey(*target)));
        if (!aimed || !Bullseye(*target)) continue;
        if (const auto place = BullseyeCentre(*target)) recalled.Saw(round, *target, *place);
    }
    if (!finger && (!ready || !atRest || Now() < liftedAt + kReactionSeconds)) return;

    // It picks the nearest target that it has seen, and keeps to it until it falls.
    const bool keyHolder = quarry && goesForKeys && HoldsAKey(*quarry);
    if (!quarry || !quarry->IsActivated() || !(quarry->isRealTarget || keyHolder)) {
        quarry = nullptr;
        lastError.reset();
        float nearest = 0;
        // One that goes for keys breaks the key's holder first; else the field's cue has just shown it a target that
        // may be shot, and it goes for that one first.
        for (const auto& target : targets.GetRoundTargets(round)) {
            if (!target || !(goesForKeys ? HoldsAKey(*target) : MayBeShot(*target))) continue;
            if (Bullseye(*target) && HasReactedTo(*target)) quarry = target;
        }
        for (const auto& target : quarry ? TargetManager::Targets{} : targets.foundRealTarget(round)) {
            if (!target || recalled.runners.contains(target->InstanceId()) || !Bullseye(*target) ||
                !HasReactedTo(*target))
                continue;
            if (!quarry || target->getWorldPos().z < nearest) quarry = target, nearest = target->getWorldPos().z;
        }
    }

    // With nothing in sight, a target that showed in the last attempt and has not shown yet in this one is looked for
    // where it showed.
    const Camera& eye = *Camera::Main();
    std::optional<Vec3> remembered;
    if (const auto next = quarry ? std::nullopt : recalled.Next(round)) {
        const Vec3 shown = eye.WorldToScreenPoint(*next);
        if (shown.z > 0) remembered = shown;
    }
    if (!finger) {
        drawnAt = heldSince = Now();
        heldError = std::numeric_limits<float>::max();
        steadySince.reset();
        lastError.reset();
        // The thumb goes down on the side away from the target, to have room for the drag towards it.
        auto seen = quarry ? Bullseye(*quarry) : std::nullopt;
        if (!seen && remembered) seen = remembered->XY();
        const float side = seen ? (seen->x < Crosshair().x ? 1.0f : -1.0f) : 0.0f;
        finger = kRest + Vec2{side * kPracticeThumbShift, 0};
        return Input::QueueTouchDown(*finger);
    }
    // A round that waits for the first aim shows its targets once the scope is up.
    const bool zoomed = shooter.aimStatus() == Aiming_Status::Aim_End;
    // The shot goes from the eye through the crosshair, which turns with the gun; the view turns only once the gun
    // has turned as far as it goes.
    const Vec2 crosshair = shooter.crosshairCtrl
                               ? eye.WorldToScreenPoint(shooter.crosshairCtrl->GetTransform()->Position()).XY()
                               : Crosshair();
    if (const auto bull = quarry ? BullseyeCentre(*quarry) : std::nullopt) {
        if (Now() >= nextTremor) {
            tremor = random.InsideUnitSphere().XY() * (kTremor / 4);
            nextTremor = Now() + kTremorSeconds;
        }
        const Vec3 shown = eye.WorldToScreenPoint(*bull);
        const Vec2 error = shown.XY() - crosshair;
        const Vec2 aimed = error + tremor;
        const float distance = aimed.Length();
        // Where the view turns no further the aim holds off the target, coming neither nearer nor swinging farther.
        if (std::abs(distance - heldError) > kCloser) heldError = distance, heldSince = Now();
        if (zoomed && Now() - heldSince >= kNoNearerSeconds) return Lift();
        if (shown.z > 0) SteerScope(battle, aimed, error);
        if (distance > kSteady) {
            steadySince.reset();
        } else if (!steadySince) {
            steadySince = Now();
        }
    } else if (remembered) {
        SteerScope(battle, remembered->XY() - crosshair, remembered->XY() - crosshair);
    } else if (zoomed) {
        // With nothing in sight it looks down the middle of the range again, and then to either side.
        constexpr float kGlanceWidth = 22;
        const float side = std::sin((Now() - drawnAt) * 1.5f);
        const Vec3 shown = eye.WorldToScreenPoint(eye.GetTransform()->Position() + Vec3{side * kGlanceWidth, -3, 60});
        if (shown.z > 0) SteerScope(battle, shown.XY() - crosshair, shown.XY() - crosshair);
    }
    const bool steady = zoomed && steadySince && Now() - *steadySince >= kSteadySeconds;
    if (steady || Now() - drawnAt > kLongestDrawSeconds) Lift();
}

void Bot::SteerScope(const ShootMediator& battle, Vec2 aimed, Vec2 error) {
    // A gliding aim goes on after the thumb: it keeps easing the thumb back as the crosshair closes in, and holds it
    // there by the same means, or the glide would carry the crosshair past and away.
    const Vec2 closing = lastError ? error - *lastError : Vec2{};
    lastError = error;
    const Vec2 wanted = Glides(battle) ? aimed * kPracticeHandGain + closing * kPracticeDamping : aimed * kHandGain;
    *finger += wanted.Normalized() * std::min(wanted.Length(), kHandSpeed * engine::Time::kStepSeconds);
    // A thumb stops at the screen's edge.
    finger->x = engine::Clamp(finger->x, 0.0f, engine::Screen::kWidth - 1.0f);
    finger->y = engine::Clamp(finger->y, 0.0f, engine::Screen::kHeight - 1.0f);
    Input::QueueTouchMove(*finger);
}

std::optional<Vec3> Bot::BullseyeCentre(const TargetObject& target) const {
    const std::vector<ScoringPart> parts = AimedParts(target);
    if (parts.empty()) return std::nullopt;
    return parts.front().collider->Bounds().Center();
}

std::optional<Vec2> Bot::Bullseye(const TargetObject& target) const {
    const Camera& eye = *Camera::Main();
    for (const ScoringPart& part : AimedParts(target)) {
        if (const auto point = Glimpse(eye, target, part.collider)) return point;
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

void Bot::HoldFireButton(bool onTarget) {
    if (!onTarget) {
        if (fireFinger) Input::QueueTouchUp(*std::exchange(fireFinger, std::nullopt), kFireFinger);
        return;
    }
    if (fireFinger) return;
    for (const engine::Pressable& button : engine::Interface::Pressables()) {
        if (button.object->Name() != kFireButton || !button.interactable || button.covered) continue;
        fireFinger = button.position;
        return Input::QueueTouchDown(*fireFinger, kFireFinger);
    }
}

void Bot::Lift() {
    if (!finger) return;
    Input::QueueTouchUp(*std::exchange(finger, std::nullopt));
    liftedAt = Now();
}

}  // namespace drive

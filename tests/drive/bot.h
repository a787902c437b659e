#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "engine/core/ref.h"

class ShootMediator;
class TargetObject;

namespace drive {

/// Plays a battle as a fair player does, within the limits of "drive/bot_limits.h", by touches alone. It shoots
/// bullets first, then the biggest-looking monster, takes awards, and declines revives and more shots unless it
/// watches advertisements, and then takes each at most once a battle. On a shooting ground it draws, steers the
/// crosshair onto the best ring it can see, or onto a target that the field's cue shows may be shot, holds it there a
/// moment, and lets go; one that goes for keys breaks a target that holds the level's key before any other. When the
/// level's settlement ends with an advertisement card, it goes on once the card has closed.
///
/// A level played again is played with what the screen showed in the last attempt at it, as a player who has seen it
/// plays it: where each round's targets first showed, and in which order. With nothing in sight it turns the aim, and
/// sets the thumb down, towards where the next of them showed before it shows, rather than looking about, and once it
/// shows shoots it with its usual reactions and error. It does not wait for a runner where one was first seen, nor
/// go after one again, and gives up a place where nothing comes. It remembers nothing else; a first attempt is
/// played as ever.
class Bot {
public:
    Bot(std::uint64_t seed, bool watchesAds, bool goesForKeys = false)
        : random(seed), watchesAds(watchesAds), goesForKeys(goesForKeys) {}
    ~Bot() {
        Lift();
        HoldFireButton(false);
    }

    /// Looks at the screen and queues the touches for the next step.
    void Think();
    /// Whether it has been in a battle that is now over.
    bool BattleLeft() const;
    /// The player's, when it last looked.
    int Life() const { return life; }
    /// All that the player has lost while it played, healed or not.
    int Wounds() const { return wounds; }
    /// The revives it has watched an advertisement for, and on a shooting ground the shots given for one.
    int Revivals() const { return revivals; }
    /// On a shooting ground, the player's score when it last looked.
    int Score() const { return score; }
    /// On a shooting ground, the shots spent when it last looked.
    int Shots() const { return shots; }

private:
    struct Sighting {
        engine::Ref<TargetObject> target;
        /// On the screen.
        engine::Vec2 point;
        /// The lowest is shot first.
        float urgency = 0;
    };
    struct Memory {
        float firstSeen = 0, lastSeen = 0, ignoredUntil = 0;
        /// How much bigger or smaller than it is the bot thinks it looks.
        float misjudgement = 1;
    };

    /// Answers an offer or an award; each offer's video it watches at most once a battle.
    bool AnswerPanel(std::set<std::string>& videosWatched);
    void PlayPractice(const ShootMediator& battle);
    /// Where some scoring part of a target shows on the screen, if one does.
    std::optional<engine::Vec2> Bullseye(const TargetObject& target) const;
    /// The middle of its best-scoring part.
    std::optional<engine::Vec3> BullseyeCentre(const TargetObject& target) const;
    std::optional<Sighting> ChooseTarget();
    bool HasReactedTo(const TargetObject& target);
    void Attack(const Sighting& sighting);
    /// Whether a new number has risen near where it aims.
    bool SawAHit(engine::Vec2 aimedAt);
    void LookAround();
    /// On a shooting ground, moves the thumb so as to bring the crosshair onto a point `aimed` away, which is seen to
    /// lie `error` away.
    void SteerScope(const ShootMediator& battle, engine::Vec2 aimed, engine::Vec2 error);
    /// Moves the finger so as to bring that point of the screen towards the crosshair.
    void Steer(engine::Vec2 point);
    void Lift();
    /// Where the battle's view has a fire button, the other thumb holds it while the aim is on a target.
    void HoldFireButton(bool onTarget);

    engine::RandomSource random;
    const bool watchesAds;
    const bool goesForKeys;
    bool sawBattle = false;
    int life = 0;
    int wounds = 0;
    int revivals = 0;
    int score = 0;
    int shots = 0;
    std::map<int, Memory> memories;
    std::optional<float> panelSeen;
    /// On a shooting ground, whether the level's settlement has shown, and an advertisement card after it.
    bool settlementSeen = false;
    bool settlementCarded = false;

    engine::Ref<TargetObject> quarry;
    float lastProgress = 0;
    float lastAttack = 0;
    /// The damage numbers that were rising when it last looked.
    std::set<int> numbersShown;

    engine::Vec2 aimError;
    float aimErrorSize = 0;
    float nextCorrection = 0;

    /// A shot on a shooting ground: since when the finger has been down, and since when the aim has held still.
    float drawnAt = 0;
    std::optional<float> steadySince;
    std::optional<engine::Vec2> lastError;
    /// How far the aim was from the target when it last came nearer, or swung farther, by `kCloser`; and when.
    float heldError = 0;
    float heldSince = 0;
    std::optional<engine::Vec2> finger;
    float liftedAt = 0;
    /// The other thumb, on the fire button.
    std::optional<engine::Vec2> fireFinger;
    engine::Vec2 tremor;
    float nextTremor = 0;
};

}  // namespace drive

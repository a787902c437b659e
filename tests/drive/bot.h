#pragma once

#include <map>
#include <optional>

#include "engine/core/random.h"
#include "engine/core/ref.h"

class ShootMediator;
class TargetObject;

namespace drive {

/// Plays a battle as a fair player does: it knows only what the screen shows, needs a moment to react, aims with a
/// hand's speed and error, and acts by touches alone. It shoots bullets first, takes awards and declines revives.
/// On a shooting ground it draws, steers the crosshair onto the best ring it can see, holds it there a moment, and
/// lets go; it declines the offer of more shots.
class Bot {
public:
    explicit Bot(std::uint64_t seed) : random(seed) {}
    ~Bot() { Lift(); }

    /// Looks at the screen and queues the touches for the next step.
    void Think();
    /// Whether it has been in a battle that is now over.
    bool BattleLeft() const;
    /// The player's, when it last looked.
    int Life() const { return life; }
    /// All that the player has lost while it played, healed or not.
    int Wounds() const { return wounds; }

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
    };

    bool AnswerPanel();
    void PlayPractice(const ShootMediator& battle);
    /// Where some scoring part of a target shows on the screen, if one does.
    std::optional<engine::Vec2> Bullseye(const TargetObject& target) const;
    /// The middle of its best-scoring part.
    std::optional<engine::Vec3> BullseyeCentre(const TargetObject& target) const;
    std::optional<Sighting> ChooseTarget();
    bool HasReactedTo(const TargetObject& target);
    void Attack(const Sighting& sighting);
    void LookAround();
    /// Moves the finger so as to bring that point of the screen towards the crosshair.
    void Steer(engine::Vec2 point);
    void Lift();

    engine::RandomSource random;
    bool sawBattle = false;
    int life = 0;
    int wounds = 0;
    std::map<int, Memory> memories;
    std::optional<float> panelSeen;

    engine::Ref<TargetObject> quarry;
    int quarryLife = 0;
    float lastProgress = 0;
    float lastAttack = 0;

    /// A shot on a shooting ground: since when the finger has been down, and since when the aim has held still.
    float drawnAt = 0;
    std::optional<float> steadySince;
    std::optional<engine::Vec2> lastError;
    std::optional<engine::Vec2> finger;
    float liftedAt = 0;
    engine::Vec2 tremor;
    float nextTremor = 0;
};

}  // namespace drive

#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/bot.h"

namespace engine {
class Runtime;
struct Pressable;
}  // namespace engine

namespace drive {

/// Plays any screen at random. Spells of mischief (taps, double taps, drags with several fingers, the back key, lost
/// focus, pauses) alternate with earnest ones, in which the bot fights and panels are answered, so that it gets deep
/// into the game. Some earnest spells are trials of whether the game can still go on.
class Monkey {
public:
    Monkey(engine::Runtime& runtime, std::uint64_t seed) : runtime(runtime), random(seed) {}
    ~Monkey() { Calm(); }

    /// Queues the input for the next step. Throws when a trial has not seen one battle end and another begin in time,
    /// and when a minute of play has changed nothing that shows the game going on, naming the screen it stands on.
    void Think();

    int Battles() const { return battles; }
    /// The top-level objects whose buttons it has pressed.
    const std::set<std::string>& Screens() const { return screens; }

private:
    enum class Spell { Mischief, Earnest, Trial };

    void WatchBattle();
    void WatchProgress();
    void BeginSpell();
    void Calm();

    void MakeMischief();
    void MoveAFinger();
    void PlayInEarnest();

    void PressOneOf(const std::vector<engine::Pressable>& buttons);
    void Tap(engine::Vec2 point);
    engine::Vec2 AnyPoint();
    bool OneIn(int chances) { return random.Range(0, chances) == 0; }

    engine::Runtime& runtime;
    engine::RandomSource random;
    std::optional<Bot> bot;

    Spell spell = Spell::Earnest;
    int stepsLeft = 0;
    /// The mean number of steps between two acts of mischief.
    int pace = 1;
    int stepsAway = 0;
    engine::Vec2 lastTap;
    int stepsToSecondTap = 0;

    bool inBattle = false;
    /// Battles begun or ended during this spell.
    int crossings = 0;
    int battles = 0;
    std::set<std::string> screens;

    int steps = 0;
    /// What showed the game going on when it last moved, and the steps since then.
    std::string progress;
    int stillSteps = 0;
};

}  // namespace drive

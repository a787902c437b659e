/*
 * Makes random input for one step at a time and watches whether the game still moves. `Think`
 * first updates the two watches, then changes the spell if it is due, and last lets the current
 * spell act. Each new spell starts from `Calm`, so held fingers and lost focus do not carry over.
 * Choices come from one seeded source, which also seeds the bots, so a run can be repeated as long
 * as the game shows the same things.
 */
#include "drive/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "drive/inspection.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/shoot_mediator.h"

namespace drive {
namespace {

using engine::Input;
using engine::Log;
using engine::Pressable;
using engine::Vec2;

constexpr int kSecond = 60;
// Ten minutes of play, or 36000 steps.
constexpr int kTrialSteps = 10 * 60 * kSecond;
/// Play that changes nothing of what shows the game going on for this long is a stall.
constexpr int kStallSteps = 60 * kSecond;
constexpr int kFingers = 3;
constexpr std::string_view kExits[] = {"GameQuit/Panel/Yes", "Choices/Home", "Choices/Replay"};

bool IsOutOfReach(const Pressable& button) {
    return button.covered || !button.interactable;
}

/// The scene, the screens whose buttons can be pressed and, in a battle, the player's state: a game that goes on
/// changes one of them within a minute of play, whatever it is played with.
std::string ShowsOfProgress() {
    // A set is sorted and holds no duplicates, so the same screens give the same text in whatever
    // order the buttons come.
    std::set<std::string> reachable;
    for (const Pressable& button : Buttons()) {
        const std::string path = button.object->Path();
        // Only the top-level name is kept: "Choices/Home" counts as "Choices".
        if (!IsOutOfReach(button)) reachable.insert(path.substr(0, path.find('/')));
    }
    std::string shows =
        fmt::format("the screens {} of the scene \"{}\"", fmt::join(reachable, ", "), engine::Scenes::ActiveName());
    if (const ShootMediator* battle = ShootMediator::Current(); battle && battle->CurPlayer) {
        const PlayerInfo& player = *battle->CurPlayer;
        shows += fmt::format(", in a battle on field {} (round {}, shots {}, score {}, life {}, kills {}, clip {})",
                             player.choosenFieldID, player.curRound, player.curArrow, player.curScore, player.curHp,
                             player.kill, player.bulletsInClip);
    }
    return shows;
}

}  // namespace

void Monkey::Think() {
    // The watches come first because `WatchBattle` may set `stepsLeft` to 0, which ends the spell
    // in this same step.
    WatchBattle();
    WatchProgress();
    // Tested before the time limit, so a trial that succeeds in its very last step still passes.
    if (spell == Spell::Trial && crossings >= 2) {
        BeginSpell();
    } else if (--stepsLeft <= 0) {
        if (spell == Spell::Trial) throw std::runtime_error("the game does not go on");
        // The first call gets here at once, since `stepsLeft` starts at 0. It turns the initial
        // earnest spell, which has no bot yet, into mischief.
        BeginSpell();
    }
    spell == Spell::Mischief ? MakeMischief() : PlayInEarnest();
}

void Monkey::WatchBattle() {
    if (inBattle == (ShootMediator::Current() != nullptr)) return;
    inBattle = !inBattle;
    // Adds one only when a battle begins, whereas `crossings` counts ends too.
    battles += inBattle;
    ++crossings;
    // Scenes are changing, which is when mischief does most harm.
    if (spell == Spell::Earnest && OneIn(2)) stepsLeft = 0;
}

void Monkey::WatchProgress() {
    // Looks once in 60 steps, so a stall is 60 looks in a row without a change. Something that
    // changes and changes back between two looks goes unseen.
    if (++steps % kSecond != 0) return;
    std::string now = ShowsOfProgress();
    if (now != progress) {
        progress = std::move(now);
        stillSteps = 0;
    } else if ((stillSteps += kSecond) >= kStallSteps) {
        throw std::runtime_error(fmt::format("the game has stood still for a minute of play, up to step {}, on {}",
                                             engine::Time::Frame(), progress));
    }
}

void Monkey::BeginSpell() {
    Calm();
    crossings = 0;
    if (spell != Spell::Mischief) {
        spell = Spell::Mischief;
        stepsLeft = random.Range(1, 10 * kSecond);
        // One of 2, 4, 8, 16 or 32, as the upper bound of `Range` is left out.
        pace = 1 << random.Range(1, 6);
        return;
    }
    // Reached only from mischief, so mischief comes between any two other spells. One in twelve of
    // these is a trial.
    spell = OneIn(12) ? Spell::Trial : Spell::Earnest;
    stepsLeft = spell == Spell::Trial ? kTrialSteps : random.Range(1, 25 * kSecond);
    bot.emplace(random.Bits(), false);
}

void Monkey::Calm() {
    bot.reset();
    // Lifts each finger whether or not it is down, as no record is kept of which are held.
    for (int finger = 0; finger < kFingers; ++finger) Input::QueueTouchUp(AnyPoint(), finger);
    runtime.SetFocused(true);
    runtime.SetPaused(false);
    // Clearing the second tap keeps it from landing in the next spell.
    stepsAway = stepsToSecondTap = 0;
}

void Monkey::MakeMischief() {
    // `Calm` also cancels a waiting second tap, so none follows in the step that ends an absence.
    if (stepsAway > 0 && --stepsAway == 0) Calm();
    if (stepsToSecondTap > 0 && --stepsToSecondTap == 0) Tap(lastTap);
    if (!OneIn(pace)) return;

    // Out of 100: 35 press a button, 10 tap anywhere, 47 move a finger, 4 go back and 4 leave the
    // game for less than a second.
    const int act = random.Range(0, 100);
    if (act < 35) {
        std::vector<Pressable> buttons = Buttons();
        // One time in four, covered and disabled buttons stay in the draw.
        if (!OneIn(4)) std::erase_if(buttons, IsOutOfReach);
        PressOneOf(buttons);
        if (OneIn(2)) stepsToSecondTap = random.Range(1, 15);
    } else if (act < 45) {
        Tap(AnyPoint());
    } else if (act < 92) {
        MoveAFinger();
    } else if (act < 96) {
        Log::Info("Step {}: back", engine::Time::Frame());
        Input::QueueKey(engine::Key::Back, true);
        Input::QueueKey(engine::Key::Back, false);
    } else {
        Log::Info("Step {}: away", engine::Time::Frame());
        runtime.SetFocused(false);
        runtime.SetPaused(OneIn(2));
        stepsAway = random.Range(1, kSecond);
    }
}

// A finger may stay down while other things happen. A press of one that is down moves it.
void Monkey::MoveAFinger() {
    const int finger = random.Range(0, kFingers);
    OneIn(3) ? Input::QueueTouchUp(AnyPoint(), finger) : Input::QueueTouchDown(AnyPoint(), finger);
}

void Monkey::PlayInEarnest() {
    // The bot exists here: `BeginSpell` makes one for every spell but mischief.
    if (inBattle) bot->Think();
    if (!OneIn(kSecond / 2)) return;

    std::vector<Pressable> buttons = Buttons();
    // To leave through the pause panel would hide a battle that cannot be finished.
    const auto pauses = [](const Pressable& button) { return button.object->Name() == "Pause"; };
    std::erase_if(buttons, IsOutOfReach);
    // A Pause button within reach is taken as the sign of a fight, and is removed so that it is
    // never pressed here. Other buttons are then pressed only one time in ten, about every five
    // seconds.
    const bool fighting = std::erase_if(buttons, pauses) > 0;
    if (!fighting || OneIn(10)) PressOneOf(buttons);
}

void Monkey::PressOneOf(const std::vector<Pressable>& buttons) {
    // With no buttons there would be no valid index to draw.
    if (buttons.empty()) return;
    const Pressable& button = buttons[random.Range(0, static_cast<int>(buttons.size()))];
    const std::string path = button.object->Path();
    // It seldom gives up, since faults lie deep in a battle and gather in a long run.
    const auto isPressed = [&](std::string_view exit) { return path.ends_with(exit); };
    // Seven times in eight an exit is passed over, and no other button is pressed in its place.
    if (std::ranges::any_of(kExits, isPressed) && !OneIn(8)) return;
    Log::Info("Step {}: tap {}", engine::Time::Frame(), path);
    screens.insert(path.substr(0, path.find('/')));
    Tap(button.position);
}

void Monkey::Tap(Vec2 point) {
    const int finger = random.Range(1, kFingers);
    // The finger may still be down from `MoveAFinger`. Without this lift the press would only move
    // it, and no new tap would begin.
    Input::QueueTouchUp(point, finger);
    Input::QueueTouchDown(point, finger);
    Input::QueueTouchUp(point, finger);
    lastTap = point;
}

Vec2 Monkey::AnyPoint() {
    return {random.Value() * engine::Screen::kWidth, random.Value() * engine::Screen::kHeight};
}

}  // namespace drive

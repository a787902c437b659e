#pragma once

#include "engine/core/math.h"

// Every limit of the bot's play, in one place: a player's eyes, reactions and thumb on a phone held upright.
//
// What it may know is what the screen shows. It sees a monster where its drawn figure shows with nothing in front,
// aims where a player would look for the head (near the top of a figure that has one), else at the figure's middle,
// judges nearness by how big a figure looks, and that its shots tell by the numbers that rise where it aims. It never
// reads a life, or a collider's or a monster's place as the engine keeps it.
namespace drive::limits {

/// From a monster showing, or a panel opening, to the first move.
constexpr float kReactionSeconds = 0.35f;
/// Out of sight for longer, a monster has to be noticed anew.
constexpr float kMemorySeconds = 1;
/// What shows no number for so long is left alone for as long again.
constexpr float kPatienceSeconds = 5;
/// A number that rises so near where it aims, in pixels, tells it that it hit: numbers rise from above a head.
constexpr float kNumberDistance = 300;
/// It keeps its target unless another looks so much bigger, in pixels of height.
constexpr float kLoyaltyPixels = 40;
/// Its judgement of a monster's size is off by up to this share, drawn anew whenever it notices the monster.
constexpr float kSizeMisjudgement = 0.25f;

// The thumb, in pixels of the virtual screen (1080 wide).
constexpr float kHandSpeed = 1500;
/// The share of the way to its goal that it goes in a step: about a fifth of a second to settle.
constexpr float kHandGain = 0.12f;
/// Where a new target is aimed at lies off its middle by up to this share of the way the thumb had to go, and by
/// at least `kAimErrorPixels`; the error is drawn again after each `kAimCorrectionSeconds`, a third smaller each time.
constexpr float kAimErrorShare = 0.15f;
constexpr float kAimErrorPixels = 35;
constexpr float kAimCorrectionSeconds = 0.4f;
/// A rifle's aim on a shooting ground glides on after the finger: a steadier hand keeps it from swinging past, and the
/// thumb goes down this far to the side away from the target, to have room for the drag.
constexpr float kPracticeHandGain = 0.06f;
constexpr float kPracticeDamping = 1.4f;
constexpr float kPracticeThumbShift = 360;
/// How near the crosshair must be, and for how long, before it lets go; and when it gives up holding still.
constexpr float kSteady = 12;
constexpr float kSteadySeconds = 0.35f;
constexpr float kLongestDrawSeconds = 7;
/// Where the view turns no further, it lets go once the aim has come no nearer by `kCloser` for so long.
constexpr float kCloser = 9;
constexpr float kNoNearerSeconds = 0.8f;
/// The shake of a held thumb.
constexpr float kTremor = 18;
constexpr float kTremorSeconds = 0.3f;
/// Where the thumb rests, and how far it reaches before it has to be set down anew.
constexpr engine::Vec2 kRest{480, 700};
constexpr float kReach = 400;
/// Set down again in the very next step, a finger would never have been seen to lift.
constexpr float kAirSeconds = 0.06f;

}  // namespace drive::limits

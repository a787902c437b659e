#pragma once

#include <string>

#include "engine/animation/tween.h"

namespace engine {
class Text;
}

/// "12,345".
std::string GroupDigits(int value);

/// Lets a text count from one amount to another, rounded up and with its digits grouped. It ends with the text.
engine::Tween CountUp(engine::Ref<engine::Text> text, int from, int to, float seconds);

/// The nearest whole number, a half going to the even one: 2.5 gives 2, and 3.5 gives 4.
int RoundHalfEven(float value);

/// The count-up of the settlement screens: plain figures, each step rounded half to even.
engine::Tween SettleCountUp(engine::Ref<engine::Text> text, float from, float to, float seconds);

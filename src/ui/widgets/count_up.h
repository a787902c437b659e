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

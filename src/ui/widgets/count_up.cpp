#include "ui/widgets/count_up.h"

#include <cmath>

#include "engine/ui/text.h"

std::string GroupDigits(int value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3)
        text.insert(text.begin() + place, ',');
    return text;
}

engine::Tween CountUp(engine::Ref<engine::Text> text, int from, int to, float seconds) {
    // A float would miss the exact end of a large amount.
    return engine::Tween::Value(text, 0, 1, seconds, [text, from, to](float progress) {
        text->SetText(GroupDigits(static_cast<int>(std::ceil(std::lerp(from, to, double{progress})))));
    });
}

int RoundHalfEven(float value) {
    // The default rounding mode of the floating-point environment is to the nearest, ties to even.
    return static_cast<int>(std::nearbyint(value));
}

engine::Tween SettleCountUp(engine::Ref<engine::Text> text, float from, float to, float seconds) {
    return engine::Tween::Value(text, from, to, seconds,
                                [text](float value) { text->SetText(std::to_string(RoundHalfEven(value))); });
}

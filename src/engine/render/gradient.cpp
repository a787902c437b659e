/*
 * Looks up a colour between the two keys around a time, and reads those keys from content in
 * rising order, which the binary search needs.
 */
#include "engine/render/gradient.h"

#include <algorithm>

#include "engine/scene/codec.h"

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    // The first key later than `time`. Keys at equal times make a hard step, and the blend below
    // always spans more than zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    const Key& last = next[-1];
    return next == keys.end() ? last.color : Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

void Codec<Gradient>::Read(Gradient& gradient, const Value& value, const Scope&) {
    if (value.IsText()) {
        gradient.keys = {{0, engine::Read<Color>(value)}};
        return;
    }
    gradient.keys.clear();
    const std::vector<Value>& items = value.AsList();
    // Three colours fall at 0, 0.5 and 1; the lower limit keeps a single colour from dividing by
    // zero.
    const float spacing = 1 / std::max(static_cast<float>(items.size()) - 1, 1.0f);
    for (const Value& item : items) {
        if (item.IsList() && item.AsList().size() == 2) {
            gradient.keys.push_back({item.AsList()[0].AsFloat(), engine::Read<Color>(item.AsList()[1])});
        } else {
            gradient.keys.push_back({spacing * static_cast<float>(gradient.keys.size()), engine::Read<Color>(item)});
        }
    }
    if (!std::ranges::is_sorted(gradient.keys, {}, &Gradient::Key::time)) value.Fail("the times must rise");
}

}  // namespace engine

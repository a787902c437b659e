/*
 * Gives each layer name one of 32 numbers on first use and builds bit masks from them; a number
 * once taken is not given back.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

#include "engine/core/value.h"

namespace engine {
namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names{"Default"};
    return names;
}

}  // namespace

int Layers::Index(std::string_view name) {
    auto& names = Names();
    auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        found = std::ranges::find(names, "");
        if (found == names.end()) throw ContentError("no layer is left for \"" + std::string(name) + '"');
        *found = name;
    }
    return static_cast<int>(found - names.begin());
}

const std::string& Layers::Name(int layer) {
    // The mask wraps the number into 0 to 31, so 33 reads layer 1.
    return Names()[layer & 31];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    // Indexes 0 and 3 give bits 1 | 8 = 9.
    for (const std::string_view name : names) mask.bits |= 1u << Layers::Index(name);
    return mask;
}

}  // namespace engine

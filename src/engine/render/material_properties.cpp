/*
 * Reads a material's named inputs from a map and finds them again by a linear search over names.
 * The form of each value decides whether it becomes numbers, a colour or a texture.
 */
#include "engine/render/material_properties.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/scene/codec.h"

namespace engine {
namespace {

Vec4 ReadNumbers(const Value& value) {
    if (value.IsNumber()) return {value.AsFloat()};
    if (value.IsText()) {
        const auto color = Read<Color>(value);
        return {color.r, color.g, color.b, color.a};
    }
    auto numbers = Read<std::vector<float>>(value);
    if (numbers.size() < 2 || numbers.size() > 4) value.Fail("this must list two to four numbers");
    // Missing places become 1, so [0.5, 0.2] gives (0.5, 0.2, 1, 1). A lone number is handled
    // above and leaves the others at 0.
    numbers.resize(4, 1);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

MaterialProperties::MaterialProperties(const Value& authored) {
    for (const Value& entry : authored.AsMap()) {
        MaterialProperty& property = Obtain(entry.Key());
        if (entry.IsMap()) {
            entry.AllowOnly({"texture", "tiling"});
            const auto tiling = Read<Vec2>(entry.Require("tiling"));
            property.texture = Read<std::shared_ptr<Texture>>(entry["texture"]);
            property.numbers = {tiling.x, tiling.y};
        } else if (entry.IsText() && !entry.AsText().starts_with('#')) {
            property.texture = Read<std::shared_ptr<Texture>>(entry);
            property.numbers = MaterialProperty::kUntiled;
        } else {
            property.numbers = ReadNumbers(entry);
        }
    }
}

const MaterialProperty* MaterialProperties::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &MaterialProperty::name);
    return found != properties.end() ? &*found : nullptr;
}

// The reference points into the vector, so it holds only until another property is added. The same
// goes for pointers from Find.
MaterialProperty& MaterialProperties::Obtain(std::string_view name, Vec4 initial) {
    const auto found = std::ranges::find(properties, name, &MaterialProperty::name);
    if (found != properties.end()) return *found;
    return properties.emplace_back(MaterialProperty{std::string(name), initial, nullptr});
}

}  // namespace engine

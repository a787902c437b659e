/*
 * Builds materials from authored values and answers for their keywords and properties. Reads look
 * among the material's own properties first and then among its shader's defaults, while writes
 * touch only its own. The defaults are therefore never changed through a material, and a new
 * shader brings new defaults for whatever was not set here.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/render/shader.h"
#include "engine/scene/codec.h"

namespace engine {

std::shared_ptr<Material> Material::Decode(std::string_view bytes) {
    return FromValue(LoadValue(bytes));
}

std::shared_ptr<Material> Material::FromValue(const Value& authored) {
    authored.AllowOnly({"name", "shader", "keywords", "properties"});
    const Value& shaderName = authored.Require("shader");
    auto material = std::make_shared<Material>(Shader::Find(shaderName.AsText()));
    // Checked before anything else is read, so the error points at the shader's name in the
    // content.
    if (!material->shader) shaderName.Fail("there is no shader \"" + shaderName.AsText() + '"');
    material->name = authored["name"].AsText();
    material->keywords = Read<std::vector<std::string>>(authored["keywords"]);
    material->properties = MaterialProperties(authored["properties"]);
    return material;
}

void Material::CopyPropertiesFrom(const Material& other) {
    keywords = other.keywords;
    properties = other.properties;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps a keyword from being listed twice by repeated calls.
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Removes every occurrence, as a list read from content may repeat a keyword.
    std::erase(keywords, keyword);
}

Color Material::GetColor(std::string_view property) const {
    const Vec4 numbers = GetVector(property);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Vec4 Material::GetVector(std::string_view property) const {
    const MaterialProperty* found = Find(property);
    return found ? found->numbers : Vec4{};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const MaterialProperty* found = Find(property);
    return found ? found->texture : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    TextureSlot(property).texture = std::move(texture);
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    Vec4& numbers = TextureSlot(property).numbers;
    numbers.z = offset.x;
    numbers.w = offset.y;
}

const MaterialProperty* Material::Find(std::string_view property) const {
    const MaterialProperty* own = properties.Find(property);
    // An own entry hides the default entirely, numbers and texture alike.
    return own || !shader ? own : shader->defaults.Find(property);
}

MaterialProperty& Material::TextureSlot(std::string_view property) {
    // Fetched before Obtain adds an own entry, which has no texture and would hide the shader's
    // default one. Setting only an offset thus keeps the texture that was showing. The numbers of
    // a new entry start untiled, not from the default.
    const std::shared_ptr<Texture> present = GetTexture(property);
    MaterialProperty& slot = properties.Obtain(property, MaterialProperty::kUntiled);
    slot.texture = present;
    return slot;
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material_properties.h"
#include "engine/resources/asset.h"

namespace engine {

class Shader;

/// A shader with its keywords and properties. A loaded material is shared: a change shows on all that use it.
/// Any keyword or property may be set; those that the shader does not know have no effect.
class Material : public Asset {
public:
    static constexpr std::string_view kExtension = ".material";
    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

    static std::shared_ptr<Material> Decode(std::string_view bytes);
    /// From a map of `shader`, `keywords`, `properties` and, optionally, `name`.
    static std::shared_ptr<Material> FromValue(const Value& authored);

    /// An independent material of the same name.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
    /// Takes over keywords and properties, but not the shader.
    void CopyPropertiesFrom(const Material& other);

    /// Without a shader nothing is drawn.
    const std::shared_ptr<Shader>& GetShader() const { return shader; }
    void SetShader(std::shared_ptr<Shader> other) { shader = std::move(other); }

    bool IsKeywordEnabled(std::string_view keyword) const;
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);

    /// What was never set reads as the shader's default, or else as zero.
    bool HasProperty(std::string_view property) const { return Find(property) != nullptr; }
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    Color GetColor(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;

    void SetFloat(std::string_view property, float value) { SetVector(property, {value}); }
    void SetColor(std::string_view property, Color color) { SetVector(property, {color.r, color.g, color.b, color.a}); }
    void SetVector(std::string_view property, Vec4 value) { properties.Obtain(property).numbers = value; }
    /// An empty slot is drawn as white.
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    void SetTextureOffset(std::string_view property, Vec2 offset);

    std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

    const MaterialProperty* Find(std::string_view property) const;

private:
    MaterialProperty& TextureSlot(std::string_view property);

    std::shared_ptr<Shader> shader;
    std::vector<std::string> keywords;
    MaterialProperties properties;
};

}  // namespace engine

/*
 * Turns a shader's stored description into a Shader: its defines and source are joined into one
 * text and hashed, and its drawing state is read with defaults for what is absent.
 */
#include "engine/render/shader.h"

#include "engine/scene/codec.h"

namespace engine {

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return Resources::Load<Shader>(std::string(kFolder).append(name));
}

std::shared_ptr<Shader> Shader::Decode(std::string_view bytes) {
    const Value data = LoadValue(bytes);
    data.AllowOnly({"name", "source", "defines", "keywords", "properties", "blend", "twoSided", "depthTest", "shadow"});

    auto shader = std::make_shared<Shader>();
    shader->name = data.Require("name").AsText();
    // Defines go ahead of the source so that it can test them; "FOG 1" becomes the line "#define
    // FOG 1".
    for (const Value& define : data["defines"].AsList()) shader->source += "#define " + define.AsText() + '\n';
    shader->source += data.Require("source").AsText();
    // Taken once the text is whole, so the defines count towards it too.
    shader->sourceHash = std::hash<std::string>()(shader->source);
    shader->keywords = Read<std::vector<std::string>>(data["keywords"]);
    shader->defaults = MaterialProperties(data["properties"]);
    shader->blend = Read<std::optional<BlendMode>>(data["blend"]).value_or(BlendMode::Opaque);
    shader->twoSided = Read<std::optional<bool>>(data["twoSided"]).value_or(false);
    shader->depthTest = Read<std::optional<bool>>(data["depthTest"]).value_or(true);
    // Stays unset when absent, unlike the fields above, because unset differs from None.
    shader->shadow = Read<std::optional<ShadowKind>>(data["shadow"]);
    return shader;
}

}  // namespace engine

/*
 * Packs the shaders as one job that takes the YAML list and the GLSL files below shaders as
 * inputs. For each entry of the list the job copies the entry, puts the joined text of common.glsl
 * and the entry's own file in place of the file name, and saves the result under the entry's key.
 */
#include <algorithm>

#include "engine/render/shader.h"
#include "packer/build.h"
#include "packer/models/pack_models.h"

namespace packer {
namespace {

using engine::Value;

/// `asker` is blamed if it is missing.
std::string ReadGlsl(const std::vector<Source>& sources, const std::string& fileName, const Value& asker) {
    const auto found =
        std::ranges::find_if(sources, [&](const Source& glsl) { return glsl.name + ".glsl" == fileName; });
    if (found == sources.end()) asker.Fail("there is no " + fileName);
    // The directive restarts the line count for each joined file, so an error in the second one is
    // not offset by the length of common.glsl.
    return "#line 1\n" + found->Read();
}

}  // namespace

void PackShaders(Build& build) {
    const std::optional<Source> list = build.FindFile("shaders/shaders.yaml");
    if (!list) return;
    const std::vector<Source> sources = build.Find("shaders", ".glsl");
    // Which files the entries name is known only once the job reads the list, so all of them count
    // as inputs.
    std::vector<Source> inputs = sources;
    inputs.push_back(*list);

    build.Add(list->path, inputs, [list, sources](Output& out) {
        const Value shaders = list->ReadYaml();
        for (const Value& entry : shaders.AsMap()) {
            const Value& fileName = entry.Require("source");
            Value shader = entry;
            shader.Set("name", entry.Key());
            shader.Set("source",
                       ReadGlsl(sources, "common.glsl", entry) + ReadGlsl(sources, fileName.AsText(), fileName));
            out.Resource(std::string(engine::Shader::kFolder) + entry.Key(), engine::Shader::kExtension,
                         engine::SaveValue(shader));
        }
    });
}

}  // namespace packer

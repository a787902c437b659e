/*
 * Packs each .glb model as a template of its node tree, with the meshes and clips as resources
 * below the model's path. Each job creates a ModelImporter, which walks the nodes recursively and
 * packs a mesh when it first meets a node that uses it. The nodes then refer to the mesh by path,
 * and the clips follow once the tree is written.
 */
#include "packer/models/pack_models.h"

#include <map>

#include "packer/build.h"
#include "packer/models/clip_import.h"
#include "packer/models/gltf_file.h"
#include "packer/models/mesh_import.h"

namespace packer {
namespace {

using engine::Value;

// Serves a single Import of one file. It keeps a reference to the output, which must outlive it.
class ModelImporter {
public:
    ModelImporter(const Source& source, std::string_view bytes, Output& out)
        : file(bytes),
          path("Models/" + source.name),
          sourceFile(std::make_shared<std::string>(source.path)),
          out(out) {}

    void Import() {
        Value root;
        root.Set("children", Nodes(file.Roots()));
        out.Resource(path, ".template", engine::SaveValue(root));

        for (int index = 0; index < std::ssize(file.Model().animations); ++index) {
            // Clips are named by their animation: "Walk" of the model "Hero" goes to
            // "Models/Hero/Walk".
            const Value clip = ImportClip(file, index);
            out.Resource(path + '/' + clip["name"].AsText(), ".clip", engine::SaveValue(clip));
        }
    }

private:
    Value Nodes(const std::vector<int>& indices) {
        Value nodes = Value::Map();
        // The index needs no check, since GltfFile has visited these nodes while naming them. It
        // also refuses siblings of the same name, so no entry replaces another.
        for (const int index : indices) nodes.Set(file.Model().nodes[index].name, Node(index));
        return nodes;
    }

    Value Node(int index) {
        const tinygltf::Node& node = file.Model().nodes[index];
        const Pose pose = file.RestPose(index);
        Value result;
        result.Set("position", ToValue(pose.position));
        result.Set("rotation", ToValue(pose.rotation));
        result.Set("scale", ToValue(pose.scale));
        // Written only if the node has this custom property.
        if (node.extras.Has("active")) result.Set("active", node.extras.Get("active").Get<bool>());
        if (node.mesh >= 0) result.Set("components", Renderer(node));
        if (!node.children.empty()) result.Set("children", Nodes(node.children));
        return result;
    }

    Value Renderer(const tinygltf::Node& node) {
        // Several nodes can share a mesh; the first one packs it and the others reuse its fields.
        const auto [entry, isNew] = meshFields.try_emplace(node.mesh);
        if (isNew) entry->second = PackMesh(node);

        Value fields = entry->second;
        if (node.skin >= 0) {
            Value bones;
            // The bones depend on the node's skin, so they are added here and not in PackMesh,
            // which runs once for a mesh. They are paths from the model's root, in the order of
            // the skin's joints, which the vertices' bone indices follow.
            for (const int joint : GltfFile::At(file.Model().skins, node.skin).joints) bones.Add(file.NodePath(joint));
            fields.Set("bones", std::move(bones));
        }
        Value components;
        components.Set(node.skin >= 0 ? "SkinnedMeshRenderer" : "MeshRenderer", std::move(fields));
        return components;
    }

    /// Gives the renderer's fields.
    Value PackMesh(const tinygltf::Node& node) {
        ImportedMesh imported = ImportMesh(file, node.mesh, node.skin);
        const std::string& name = file.Model().meshes[node.mesh].name;
        // A mesh without a name takes that of the first node that uses it.
        const std::string meshPath = path + '/' + (name.empty() ? node.name : name);
        out.Resource(meshPath, engine::Mesh::kExtension, engine::Mesh(std::move(imported.data)).Encode());

        Value materials;
        for (const std::string& materialName : imported.materials) {
            Value material("Materials/" + materialName);
            material.SetSource(sourceFile, 1);
            materials.Add(std::move(material));
        }
        Value fields;
        fields.Set("mesh", meshPath);
        fields.Set("materials", std::move(materials));
        return fields;
    }

    const GltfFile file;
    const std::string path;
    const std::shared_ptr<const std::string> sourceFile;
    Output& out;
    // The renderer fields by mesh index, without bones.
    std::map<int, Value> meshFields;
};

}  // namespace

void PackModels(Build& build) {
    for (const Source& source : build.Find("models", ".glb")) {
        build.Add(source, [source](Output& out) {
            // Read outside the try, so only errors from the import itself pass through Fail.
            const std::string bytes = source.Read();
            try {
                ModelImporter(source, bytes, out).Import();
            } catch (const engine::ContentError& error) {
                // The importers' messages say "it" and do not know the path, so the source reports
                // them.
                source.Fail(error.what());
            }
        });
    }
}

}  // namespace packer

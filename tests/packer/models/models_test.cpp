/*
 * Packs a tiny binary glTF model built in memory and reads the resulting template, mesh and clip
 * back, to check that the import mirrors x in all of them. Glb wraps the JSON scene and its
 * numbers into one file, and Pack runs the model's job on it in a temporary folder. Broken
 * variants of the same scene must fail with an error that names the file. The last test spawns a
 * skinned figure through the game fixture and checks its bones against its bind poses.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "packer/build.h"
#include "packer/models/pack_models.h"
#include "support/game/game_test.h"

namespace packer {
namespace {

using engine::Value;
using engine::Vec3;

/// One triangle facing +z, on a node that slides along x. Its normals double as its colours, and its first two corners
/// as the values of the keys.
constexpr std::string_view kScene = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Base", "children": [1], "rotation": [0, 0.6, 0, 0.8]},
            {"name": "Leaf", "mesh": 0, "translation": [2, 3, 4], "extras": {"active": false}}],
  "meshes": [{"name": "Blade", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "COLOR_0": 1}, "indices": 2}]}],
  "animations": [{"name": "Slide", "samplers": [{"input": 3, "output": 4}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
  "buffers": [{"byteLength": 84}], "bufferViews": [{"buffer": 0, "byteLength": 84}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 80, "componentType": 5121, "count": 3, "type": "SCALAR"},
                {"bufferView": 0, "byteOffset": 72, "componentType": 5126, "count": 2, "type": "SCALAR"},
                {"bufferView": 0, "componentType": 5126, "count": 2, "type": "VEC3"}]})";

std::string Glb(std::string json) {
    // The byte offsets in the scene refer to this layout: corners at 0, normals at 36, key times 0
    // and 1.5 at 72. The three indices follow at 80, and a zero pads the whole to 84 bytes.
    const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 0, 1.5f};
    const std::string binary =
        std::string(reinterpret_cast<const char*>(numbers), sizeof numbers) + std::string{0, 1, 2, 0};
    // Copies the low four bytes of the value, which are the right ones only on a little-endian
    // machine.
    const auto word = [](std::size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // A chunk's length must be a multiple of four, and JSON is padded with spaces: 10 characters
    // become 12.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The zero byte is added as a character, since a literal "BIN\0" would stop at it.
    const std::string chunks = word(json.size()) + "JSON" + json + word(binary.size()) + "BIN" + '\0' + binary;
    return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
}

Output::Files Pack(const std::string& glb) {
    const support::TempFolder content;
    content.Write("models/Door.glb", glb);
    Build build({content.Path()});
    PackModels(build);
    Output out;
    // The job runs while the temporary folder still exists. With no job registered, at throws.
    build.TakeJobs().at(0).work(out);
    return out.Take();
}

TEST(ModelImportTest, MirrorsNodesMeshesAndClipsAlike) {
    const Output::Files files = Pack(Glb(std::string(kScene)));

    const Value base = engine::LoadValue(files.at("resources/models/door.template"))["children"]["Base"];
    // Mirroring x turns the sign of a quaternion's y and z, so 0.6 about y becomes -0.6.
    EXPECT_FLOAT_EQ(base["rotation"].AsList()[1].AsFloat(), -0.6f);
    EXPECT_EQ(engine::Read<Vec3>(base["children"]["Leaf"]["position"]), (Vec3{-2, 3, 4}));
    EXPECT_FALSE(base["children"]["Leaf"]["active"].AsBool());

    const auto mesh = engine::Mesh::Decode(files.at("resources/models/door/blade.mesh"));
    EXPECT_EQ(mesh->Vertices()[1].position, -engine::kRight);
    // The colour is linear blue 0.5. In sRGB that is about 0.735, and times 255 it rounds to 188,
    // where plain scaling would give 128.
    EXPECT_EQ(mesh->Vertices()[1].color, (engine::PackedColor{0, 0, 188, 255}));
    // Mirroring reverses a triangle's winding. Normals worked out anew from the corners face +z
    // only if the import also turned the order of the indices.
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->Vertices()[1].normal, engine::kForward);

    const Value clip = engine::LoadValue(files.at("resources/models/door/slide.clip"));
    EXPECT_EQ(clip["length"].AsFloat(), 1.5f);
    EXPECT_EQ(engine::Read<Vec3>(clip["tracks"]["Base/Leaf"]["position"].AsList().at(1).AsList()[1]), -engine::kRight);
}

TEST(ModelImportTest, NamesTheFileOfABrokenModel) {
    // In turn: corners that run past the buffer, indices read from the bytes of 1.5 (0, 192 and
    // 63, with only three corners), a node that is its own child, a mesh that does not exist, no
    // normals, and JSON that does not parse.
    const std::pair<const char*, const char*> faults[] = {
        {R"("count": 3, "type": "VEC3")", R"("count": 300, "type": "VEC3")"},
        {R"("byteOffset": 80)", R"("byteOffset": 77)"},
        {R"("children": [1])", R"("children": [0])"},
        {R"("mesh": 0)", R"("mesh": 5)"},
        {R"("NORMAL": 1, )", ""},
        {R"("asset":)", "asset"},
    };
    for (const auto& [good, bad] : faults) {
        // The JSON is changed before it is wrapped, so the chunk lengths still fit and the fault
        // lies in the scene alone.
        const std::string glb = Glb(engine::ReplaceAll(kScene, good, bad));
        EXPECT_THAT([&] { Pack(glb); }, testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("Door.glb")))
            << bad;
    }
}

using ImportedFigureTest = support::GameTest;

TEST_F(ImportedFigureTest, ItsBonesAtRestLeaveTheSkinAsModelled) {
    const auto skin = Spawn("Models/Monsters/Skeleton")->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    const std::vector<engine::Affine>& bindPoses = skin->GetMesh()->Data().bindPoses;
    ASSERT_EQ(skin->Bones().size(), bindPoses.size());
    // Three different coordinates, so that a swapped or mirrored axis shows. A bind pose takes the
    // point into its bone's space, and the bone at rest must bring it back.
    const Vec3 point{1, 2, 3};
    for (std::size_t bone = 0; bone < bindPoses.size(); ++bone) {
        EXPECT_LT(Distance(skin->Bones()[bone]->TransformPoint(bindPoses[bone].Point(point)), point), 1e-3f);
    }
}

}  // namespace
}  // namespace packer

/*
 * Checks textures, meshes, cubemaps and materials as data, mostly without drawing. Textures go
 * through `Encode` and `Decode` to stand for packaged ones, and are then edited, read in bands or
 * halved. The other tests feed in damaged or wrong content and expect an exception, or change a
 * copy and look whether the original stayed as it was.
 */
#include "engine/render/cubemap.h"
#include "engine/render/gl_textures.h"
#include "engine/render/material.h"
#include "engine/render/render_test.h"
#include "engine/render/texture.h"
#include "packer/yaml.h"

namespace engine {
namespace {

using AssetTest = RenderTest;

TEST_F(AssetTest, APackagedTextureCanBeEditedButNotBeyondItsEdge) {
    const std::vector<std::uint8_t> pixels{1, 2, 3, 4, 5, 6};
    const auto texture = Texture::Decode(Texture::Encode({3, 2, TextureFormat::Alpha}, pixels));
    const std::vector<std::uint8_t> column{8, 9};
    // Column 1, row 0, one wide and two high: in rows of 3 these are the bytes 1 and 4.
    texture->Update(1, 0, 1, 2, column);
    // Column 2 plus a width of 2 makes 4, past the width of 3.
    EXPECT_THROW(texture->Update(2, 0, 2, 1, column), std::out_of_range);
    // This block fits the texture, but needs four bytes and gets two.
    EXPECT_THROW(texture->Update(0, 0, 2, 2, column), std::out_of_range);
    // Both refused edits must have left the pixels alone.
    EXPECT_EQ(texture->Pixels(), (std::vector<std::uint8_t>{1, 8, 3, 4, 9, 6}));
}

TEST_F(AssetTest, APictureKeepsOnlyTheRowsItNeedsAndGoesOutInBandsOfWholeRows) {
    std::vector<std::uint8_t> pixels(3 * 5);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i + 1);
    const TextureLayout layout{3, 5, TextureFormat::Alpha};
    const auto packaged = Texture::Decode(Texture::Encode(layout, pixels));
    const auto edited = Texture::Decode(Texture::Encode(layout, pixels));
    edited->Update(0, 4, 1, 1, std::vector<std::uint8_t>{99});
    std::vector<std::uint8_t> editedPixels = pixels;
    // The edit at column 0 of row 4 is byte 4 * 3 + 0 = 12.
    editedPixels[12] = 99;
    const Texture blank(layout);
    // Drawn in code from nothing, as glyphs are: only the rows down to the lowest edit are kept.
    Texture drawn(layout);
    drawn.Update(1, 1, 2, 1, std::vector<std::uint8_t>{7, 8});
    // The edit is in row 1, so rows 0 and 1 are kept, of 3 bytes each.
    EXPECT_EQ(drawn.KeptBytes(), 2u * 3);
    std::vector<std::uint8_t> drawnPixels(pixels.size());
    drawnPixels[4] = 7;
    drawnPixels[5] = 8;
    EXPECT_EQ(drawn.Pixels(), drawnPixels);
    EXPECT_EQ(drawn.AlphaAt(2, 1), 8.0f / 255);
    // Row 4 lies below the kept rows and reads as empty, not as an error.
    EXPECT_EQ(drawn.AlphaAt(2, 4), 0);

    // Covers a last band that is shorter, a band limit above the 5 rows there are, and textures
    // whose rows are partly or wholly not kept, which still have to give zeros for them.
    const struct {
        const Texture& texture;
        int rows;
        std::vector<std::uint8_t> expected;
    } cases[] = {{*packaged, 2, pixels},     {*packaged, 9, pixels},
                 {*edited, 2, editedPixels}, {blank, 2, std::vector<std::uint8_t>(pixels.size())},
                 {drawn, 2, drawnPixels},    {drawn, 1, drawnPixels}};
    for (const auto& [texture, rows, expected] : cases) {
        std::vector<std::uint8_t> seen;
        texture.ForEachBand(rows, [&](int first, int count, std::span<const std::uint8_t> bytes) {
            // Bands come from the top without gaps or overlaps: the first row of a band, times 3
            // bytes, is what has been seen so far.
            EXPECT_EQ(first * 3, static_cast<int>(seen.size()));
            EXPECT_LE(count, rows);
            EXPECT_EQ(bytes.size(), std::size_t{3} * count);
            seen.insert(seen.end(), bytes.begin(), bytes.end());
        });
        EXPECT_EQ(seen, expected) << rows;
    }
}

TEST_F(AssetTest, AnAtlasDrawnAtHalfSizeOrLessReachesTheDriverFromItsSecondLevel) {
    const auto packaged = [](TextureLayout layout) {
        // A blank texture of the same layout tells how many bytes the format needs.
        return Texture::Decode(Texture::Encode(layout, std::vector<std::uint8_t>(Texture(layout).Pixels().size())));
    };
    const TextureLayout atlas{.width = 4, .height = 2, .mipmaps = true};
    const auto edited = packaged(atlas);
    // Writes zeros over zeros: having been edited is what counts, not a changed pixel.
    edited->Update(0, 0, 1, 1, std::vector<std::uint8_t>(4));
    // The first two may leave out their first level. Each later case differs from the first in one
    // thing that forbids it: a scale above a half, repeating, no mipmaps, a height of 1 that
    // cannot be halved, the alpha format, or an edit.
    const struct {
        std::shared_ptr<Texture> texture;
        float scale;
        bool leftOut;
    } cases[] = {
        {packaged(atlas), 0.5f, true},
        {packaged(atlas), 0.25f, true},
        {packaged(atlas), 0.51f, false},
        {packaged({.width = 4, .height = 2, .repeat = true, .mipmaps = true}), 0.5f, false},
        {packaged({.width = 4, .height = 2}), 0.5f, false},
        {packaged({.width = 4, .height = 1, .mipmaps = true}), 0.5f, false},
        {packaged({.width = 4, .height = 2, .format = TextureFormat::Alpha, .mipmaps = true}), 0.5f, false},
        {edited, 0.5f, false},
    };
    for (const auto& [texture, scale, leftOut] : cases) {
        EXPECT_EQ(GlTextures::LeavesOutFirstLevel(*texture, scale), leftOut)
            << texture->Width() << "x" << texture->Height() << " at " << scale;
    }
}

TEST_F(AssetTest, AHalvedPictureTakesTheMeanOfEachSquareOfFourAndDropsAnOddEdge) {
    // Three rows of three pixels; only the first channel varies.
    const std::vector<std::uint8_t> rows{10, 1, 1, 1, 20, 1, 1, 1, 99, 1, 1, 1,  //
                                         30, 1, 1, 1, 41, 1, 1, 1, 99, 1, 1, 1,  //
                                         99, 1, 1, 1, 99, 1, 1, 1, 99, 1, 1, 1};
    // (10 + 20 + 30 + 41) / 4 is 25.25, which becomes 25. The 99s stand in the odd column and row,
    // so they would show in the result if these were not dropped.
    EXPECT_EQ(GlTextures::Halve(rows, 3), (std::vector<std::uint8_t>{25, 1, 1, 1}));
}

TEST_F(AssetTest, DamagedBytesAreRefused) {
    const std::string mesh = Square()->Encode();
    std::string texture = Texture::Encode({}, std::vector<std::uint8_t>(4, 7));
    // Cuts the mesh at each length short of the whole, the empty string included.
    for (std::size_t size = 0; size < mesh.size(); ++size)
        EXPECT_THROW(Mesh::Decode(mesh.substr(0, size)), ContentError);
    // One flipped bit leaves the length as it was, so the length alone cannot give the damage
    // away.
    texture.back() ^= 1;
    EXPECT_THROW(Texture::Decode(texture), ContentError);
}

TEST_F(AssetTest, ACubemapIsWrittenInPlaceWithASensibleSide) {
    const auto read = [](const char* yaml) { return Read<std::shared_ptr<Cubemap>>(packer::ParseYaml(yaml, "test")); };
    const auto cubemap = read("{size: 16}");
    for (const CubeFace face : Cubemap::kFaces) EXPECT_EQ(cubemap->Face(face)->Width(), 16);
    // Besides sides out of range, an unknown field and a path instead of a map are refused.
    for (const char* wrong : {"{size: 0}", "{size: 5000}", "{size: 16, mipmaps: true}", "Cubemaps/Probe"})
        EXPECT_THROW(read(wrong), ContentError) << wrong;
}

TEST_F(AssetTest, AMeshNeverHoldsAnIndexWithoutItsVertex) {
    const auto mesh = Square();
    // The square has the corners 0 to 3, so 4 is the first index without one. Cutting the
    // positions to three would strand index 3 in the same way.
    EXPECT_THROW(mesh->SetTriangles({0, 1, 4}), ContentError);
    EXPECT_THROW(mesh->SetPositions(std::vector<Vec3>(3)), ContentError);
    // Equal bytes show that a refused change leaves the mesh whole, not half changed.
    EXPECT_EQ(mesh->Encode(), Square()->Encode());
}

TEST_F(AssetTest, AnOwnMaterialIsCopiedOnceAndNeverShared) {
    const Ref<MeshRenderer> first = SpawnSquare("", "materials: [Materials/Metal]");
    // Taken before the first `OwnMaterial`, so it still points to the material that others would
    // share.
    const auto shared = first->SharedMaterial();
    first->OwnMaterial()->SetColor("_Color", kRed);
    first->OwnMaterial()->DisableKeyword("METALLIC_ON");
    // The clone starts from a renderer that already owns its material, and must get another: black
    // here must not reach `first`.
    Instantiate(first)->OwnMaterial()->SetColor("_Color", kBlack);

    EXPECT_EQ(first->SharedMaterial()->GetColor("_Color"), kRed);
    EXPECT_EQ(first->SharedMaterial()->name, "Metal");
    EXPECT_EQ(shared->GetColor("_Color"), kWhite);
    EXPECT_TRUE(shared->IsKeywordEnabled("METALLIC_ON"));
}

}  // namespace
}  // namespace engine

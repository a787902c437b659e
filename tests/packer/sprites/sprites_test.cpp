/*
 * Reads small pictures from temporary files and packs made-up ones into atlas pages. The first
 * tests check what an SVG's attributes do to size, border and pixels, and that bad input is
 * refused. The others fill each picture with a single value, so that a page shows which picture
 * owns a pixel, and check that neighbours keep apart and that room is not wasted.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "packer/sprites/atlas.h"

namespace packer {
namespace {

Picture ReadAs(const std::string& extension, const std::string& bytes) {
    // The destructor removes the file even when ReadPicture throws, as it does for each bad
    // picture. The process id in the name keeps tests that run side by side apart.
    struct Scratch {
        std::string path;
        ~Scratch() { std::filesystem::remove(path); }
    } file{testing::TempDir() + "picture" + std::to_string(getpid()) + extension};
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // they are read.
    std::ofstream(file.path) << bytes;
    return ReadPicture({file.path, "picture"});
}

std::string Svg(const std::string& attributes) {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes +
           "><rect width='40' height='10' fill='#ff0000' opacity='0.2'/></svg>";
}

TEST(Sprites, AnSvgGivesItsSizeBorderAndPremultipliedPixels) {
    const Picture picture = ReadAs(".svg", Svg("width='40' height='20' data-scale='0.5' data-border='1 2 3 4'"));
    EXPECT_EQ(picture.layout.size, (engine::Vec2{40, 20}));
    EXPECT_EQ(picture.layout.border.top, 2);
    EXPECT_EQ(picture.layout.border.bottom, 4);
    // Scale 0.5 halves only the pixels, to 20 by 10. The layout keeps the size of 40 by 20.
    ASSERT_EQ(picture.pixels.size(), 20u * 10 * 4);
    // Opacity 0.2 gives an alpha of 0.2 * 255 = 51, and full red multiplied by it is 51 too.
    EXPECT_EQ(std::vector(picture.pixels.begin(), picture.pixels.begin() + 4),
              (std::vector<std::uint8_t>{51, 0, 0, 51}));
    // The rectangle covers only the upper half, so the alpha of the last pixel is zero.
    EXPECT_EQ(picture.pixels.back(), 0);
}

TEST(Sprites, BadPicturesAreRefused) {
    for (const char* attributes :
         {"", "width='9000' height='20'", "width='40' height='20' data-border='11'",
          "width='40' height='20' data-border='1 2'", "width='40' height='20' data-scale='x'", "width=40"}) {
        EXPECT_THROW(ReadAs(".svg", Svg(attributes)), engine::ContentError) << attributes;
    }
    EXPECT_THROW(ReadAs(".png", "no picture"), engine::ContentError);
}

TEST(Sprites, NoPictureOfAnAtlasTouchesAnother) {
    std::vector<Picture> pictures;
    for (int i = 1; i <= 60; ++i) {
        const int width = i == 7 ? 1080 : 1 + i * 137 % 700;
        const int height = 1 + i * 89 % 600;
        // The value is the picture's index plus one, which the check below relies on. 60 fits into
        // a byte.
        pictures.push_back({width, height, std::vector<std::uint8_t>(width * height * 4, i), {}});
    }
    const Atlas atlas = PackAtlas(pictures);
    EXPECT_LE(atlas.pages.size(), 4u);

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& [pageIndex, rect] = atlas.places[i];
        const AtlasPage& page = atlas.pages.at(pageIndex);
        ASSERT_LE(std::max(page.width, page.height), 2048);
        int foreign = 0;
        // Looks two pixels past each side. They too must hold the picture's own value, so that
        // blending at its edge never takes in a neighbour.
        for (int y = rect.y - 2; y < rect.Max().y + 2; ++y) {
            for (int x = rect.x - 2; x < rect.Max().x + 2; ++x)
                foreign += page.pixels.at((y * page.width + x) * 4) != i + 1;
        }
        EXPECT_EQ(foreign, 0) << "picture " << i;
    }
}

TEST(Sprites, ShortPicturesFillTheRoomBesideATallOne) {
    // With its rim the tall one is 432 pixels high, and beside it seven columns of four short ones fit exactly.
    std::vector<Picture> pictures{{400, 424, std::vector<std::uint8_t>(400 * 424 * 4, 1), {}}};
    // The rim adds 8 in each direction. Four short ones take 4 * 108 = 432 in height, and seven
    // columns take 7 * 208 = 1456 in width. With the 408 of the tall one that makes 1864, within
    // the 2048 of a page.
    for (int i = 0; i < 28; ++i) pictures.push_back({200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 2), {}});
    const Atlas atlas = PackAtlas(pictures);
    ASSERT_EQ(atlas.pages.size(), 1u);
    EXPECT_EQ(atlas.pages[0].height, 432);
}

}  // namespace
}  // namespace packer

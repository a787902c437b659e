/*
 * Adds one job per PNG file, which decodes it to RGBA, multiplies the colours by alpha and encodes
 * the pixels with their layout.
 */
#include <stb_image.h>

#include <memory>

#include "engine/render/texture.h"
#include "packer/build.h"
#include "packer/models/pack_models.h"

namespace packer {
namespace {

std::string EncodeTexture(const Source& source) {
    const bool tiles = !source.name.starts_with("Particles/");
    engine::TextureLayout layout{.repeat = tiles, .mipmaps = tiles};
    const std::string png = source.Read();
    // Decoding also fills in the layout's width and height, so Encode has to come after it. Four
    // channels come out, whatever number the file has.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &layout.width,
                              &layout.height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!decoded) source.Fail("it is no valid PNG file");

    const std::span pixels(decoded.get(), std::size_t{4} * layout.width * layout.height);
    for (std::size_t red = 0; red < pixels.size(); red += 4) {
        const int alpha = pixels[red + 3];
        // Adding 127 rounds to the nearest: 100 at alpha 180 gives 18127 / 255 = 71, where plain
        // division would give 70.
        for (stbi_uc& channel : pixels.subspan(red, 3)) channel = static_cast<stbi_uc>((channel * alpha + 127) / 255);
    }
    return engine::Texture::Encode(layout, pixels);
}

}  // namespace

void PackTextures(Build& build) {
    for (const Source& source : build.Find("textures", ".png")) {
        build.Add(source, [source](Output& out) {
            out.Resource(source.name, engine::Texture::kExtension, EncodeTexture(source));
        });
    }
}

}  // namespace packer

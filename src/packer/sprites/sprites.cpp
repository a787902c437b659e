/*
 * Sorts the sprite files into atlases by their top folder and adds one build step for each atlas.
 * The step draws its pictures, packs them, and writes the pages as textures and each picture as a
 * sprite that names its page and its place there.
 */
#include "packer/sprites/sprites.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "packer/sprites/atlas.h"

namespace packer {
namespace {

// "Hud/Bar" goes to "atlases/kit" and "UnPack/HpSlider" to "atlases/unpack". A file in no folder
// joins the kit.
std::string AtlasOf(const Source& source) {
    const std::size_t slash = source.name.find('/');
    const std::string folder = slash == std::string::npos ? "" : engine::ToLower(source.name.substr(0, slash));
    const bool shared = folder.empty() || folder == "kit" || folder == "icons" || folder == "hud";
    return "atlases/" + (shared ? "kit" : folder);
}

void WriteAtlas(const std::string& name, const std::vector<Source>& sources, Output& out) {
    std::vector<Picture> pictures;
    for (const Source& source : sources) pictures.push_back(ReadPicture(source));
    const Atlas atlas = PackAtlas(pictures);

    // Textures and sprites both take the page's name from here, such as "atlases/kit-0", so that
    // they agree.
    const auto pagePath = [&](std::size_t page) { return fmt::format("{}-{}", name, page); };
    for (std::size_t i = 0; i < atlas.pages.size(); ++i) {
        const AtlasPage& page = atlas.pages[i];
        const engine::TextureLayout layout{.width = page.width, .height = page.height, .mipmaps = true};
        out.Resource(pagePath(i), engine::Texture::kExtension, engine::Texture::Encode(layout, page.pixels));
    }
    // Sources, pictures and places share one index, because `PackAtlas` gives the places in the
    // order of its input.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        engine::SpriteLayout layout = pictures[i].layout;
        layout.rect = atlas.places[i].rect;
        out.Resource(sources[i].name, engine::Sprite::kExtension,
                     engine::Sprite::Encode(pagePath(atlas.places[i].page), layout));
    }
}

}  // namespace

void PackSprites(Build& build) {
    std::map<std::string, std::vector<Source>> atlases;
    for (const char* extension : {".svg", ".png"}) {
        for (const Source& source : build.Find("sprites", extension)) atlases[AtlasOf(source)].push_back(source);
    }
    for (const auto& [name, sources] : atlases) {
        // Captures copies, so the step does not depend on `atlases`, which ends with this
        // function.
        build.Add(name, sources, [name = name, sources = sources](Output& out) { WriteAtlas(name, sources, out); });
    }
}

}  // namespace packer

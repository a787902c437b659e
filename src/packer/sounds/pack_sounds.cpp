#include "packer/sounds/pack_sounds.h"

#include <memory>

#include "packer/build.h"
#include "packer/sounds/recipe_book.h"
#include "packer/sounds/synthesiser.h"
#include "packer/sounds/vorbis_writer.h"

namespace packer {
namespace {

/// What is longer is compressed, and decoded as it plays. Shots, hits and misses, which come many a second, stay
/// plain, so that they start at no cost; the rarer, longer sounds would otherwise hold most of the memory of sound.
constexpr float kLongestPlainSeconds = 1.2f;

std::string Encode(const sounds::Channels& channels, const std::string& name) {
    const bool plain = channels[0].size() <= sounds::ToSamples(kLongestPlainSeconds);
    return plain ? sounds::EncodeWave(channels, name) : sounds::EncodeVorbis(channels, name);
}

}  // namespace

void PackSounds(Build& build) {
    const std::vector<Source> sources = build.Find("sounds", ".yaml");
    std::vector<engine::Value> files;
    for (const Source& source : sources) files.push_back(source.ReadYaml());
    const auto book = std::make_shared<const sounds::RecipeBook>(sounds::ReadRecipes(files));

    for (std::size_t file = 0; file < sources.size(); ++file) {
        std::vector<std::string> names;
        std::set<std::size_t> filesNeeded;
        for (const auto& [name, recipe] : *book) {
            if (recipe.file != file || recipe.IsPart()) continue;
            names.push_back(name);
            filesNeeded.insert(recipe.filesNeeded.begin(), recipe.filesNeeded.end());
        }
        if (names.empty()) continue;

        std::vector<Source> inputs;
        for (const std::size_t needed : filesNeeded) inputs.push_back(sources[needed]);
        build.Add(sources[file].path, std::move(inputs), [book, names](Output& out) {
            for (const std::string& name : names) {
                out.Resource("Sound/" + name, ".sound", Encode(sounds::Synthesise(book->at(name)), name));
            }
        });
    }
}

}  // namespace packer

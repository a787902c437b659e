/*
 * Groups template sources by their folder and adds one job per group, which converts the YAML and
 * packs the entries together. As a job lists all templates of its bundle as inputs, a change to
 * one packs the whole bundle again.
 */
#include "packer/bundles.h"

#include <map>

#include "data/loading/asset_bundle.h"
#include "engine/core/value.h"

namespace packer {

void PackBundles(Build& build) {
    std::map<std::string, std::vector<Source>> bundles;
    for (const Source& source : build.Find("bundles", ".yaml")) {
        // The last slash divides bundle from template: "BG/range@frost/sky" belongs to
        // "BG/range@frost".
        const std::size_t folderEnd = source.name.rfind('/');
        if (folderEnd == std::string::npos)
            source.Fail("a bundle's templates stand in a folder named after the bundle");
        bundles[source.name.substr(0, folderEnd)].push_back(source);
    }
    for (const auto& [bundle, sources] : bundles) {
        build.Add("bundles/" + bundle, sources, [bundle, sources](Output& out) {
            std::vector<QV::Loader::AssetBundle::Entry> entries;
            for (const Source& source : sources) {
                // The extra 1 skips the slash, which leaves "sky.template" as the entry's name.
                entries.push_back(
                    {source.name.substr(bundle.size() + 1) + ".template", engine::SaveValue(source.ReadYaml())});
            }
            out.Bundle(bundle + ".ab", QV::Loader::AssetBundle::Pack(entries));
        });
    }
}

}  // namespace packer

/*
 * Looks up source files across the content folders and collects the jobs that pipelines add. Both
 * lookups let later folders win: `Find` by overwriting earlier finds, `FindFile` by searching
 * backwards and stopping at the first hit.
 */
#include "packer/build.h"

#include <fmt/core.h>

#include <map>

#include "engine/platform/files.h"

namespace packer {

namespace Files = engine::Files;

std::vector<Source> Build::Find(std::string_view folder, std::string_view extension) const {
    // The map both sorts by name and keeps one path per name.
    std::map<std::string, std::string> pathsByName;
    for (const std::string& content : contentFolders) {
        const std::string root = fmt::format("{}/{}/", content, folder);
        for (const std::string& path : Files::List(root, extension, Files::Depth::Recursive)) {
            // Editors keep their lock and swap files under hidden names.
            if (path[path.rfind('/') + 1] == '.') continue;
            // The name loses root and extension: below "base/sounds/", the file
            // "base/sounds/guns/shot.yaml" is named "guns/shot".
            pathsByName[path.substr(root.size(), path.size() - root.size() - extension.size())] = path;
        }
    }
    std::vector<Source> sources;
    for (const auto& [name, path] : pathsByName) sources.push_back({path, name});
    return sources;
}

std::optional<Source> Build::FindFile(std::string_view path) const {
    for (auto content = contentFolders.rbegin(); content != contentFolders.rend(); ++content) {
        const std::string fullPath = fmt::format("{}/{}", *content, path);
        // Here the name keeps its folder, unlike in `Find`: "tables/weapons.yaml" is named
        // "tables/weapons".
        if (Files::Exists(fullPath)) return Source{fullPath, std::string(path.substr(0, path.rfind('.')))};
    }
    return std::nullopt;
}

void Build::Add(std::string name, std::vector<Source> inputs, Job::Work work) {
    jobs.push_back({std::move(name), std::move(inputs), std::move(work)});
}

}  // namespace packer

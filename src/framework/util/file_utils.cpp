/*
 * Lists a folder through the engine and appends the paths whose last part matches: by a shell
 * pattern in the recursive search, by a regular expression in the searches for files and folders
 * that share `AppendMatches`.
 */
#include "framework/util/file_utils.h"

#include <fnmatch.h>

#include <regex>

#include "engine/platform/files.h"

namespace FileUtils {
namespace {

using engine::Files::Depth;

std::string NameOf(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return path.substr(path.rfind('/') + 1);
}

void AppendMatches(const std::vector<std::string>& paths, const std::string& expression,
                   std::vector<std::string>& container) {
    try {
        const std::regex compiled(expression);
        for (const std::string& path : paths) {
            const std::string name = NameOf(path);
            if (std::regex_search(name, compiled)) container.push_back(path);
        }
    } catch (const std::regex_error&) {
        // An expression that cannot be read matches nothing.
    }
}

}  // namespace

void searchAllFiles(const std::string& dirPath, const std::string& pattern, std::vector<std::string>& container) {
    for (const std::string& path : engine::Files::List(dirPath, "", Depth::Recursive)) {
        // A backslash stands for itself here, while square brackets still form a set: "[ab]*"
        // takes "a1" and "b1".
        if (fnmatch(pattern.c_str(), NameOf(path).c_str(), FNM_NOESCAPE) == 0) container.push_back(path);
    }
}

void searchMatchedFiles(const std::string& dirPath, const std::string& reg_pattern,
                        std::vector<std::string>& container) {
    AppendMatches(engine::Files::List(dirPath), reg_pattern, container);
}

void searchMatchedDirectory(const std::string& dirPath, const std::string& reg_pattern,
                            std::vector<std::string>& container) {
    AppendMatches(engine::Files::ListFolders(dirPath), reg_pattern, container);
}

}  // namespace FileUtils

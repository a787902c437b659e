// The docs are found from docs/architecture.md, and their links lead somewhere.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folder comes from the build as a macro, so the tests do not depend on the directory they are
// run from.
const fs::path kDocs = DOCS_FOLDER;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    // A file that cannot be opened reads as an empty string, without an error.
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The anchor that a heading gets: lower case, without punctuation, spaces as hyphens.
std::string Anchor(const std::string& heading) {
    std::string anchor;
    for (const char c : heading) {
        // The cast is needed because isalnum is undefined for negative values, which the bytes of
        // non-ASCII text can be where char is signed. Hyphens are not merged: "Hit & run" becomes
        // "hit--run".
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') {
            anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (c == ' ') {
            anchor += '-';
        }
    }
    return anchor;
}

std::set<std::string> Anchors(const std::string& text) {
    // With multiline, ^ and $ match at every line. The lazy group leaves trailing spaces out of
    // the heading.
    static const std::regex heading(R"(^#+ +(.+?) *$)", std::regex::multiline);
    std::set<std::string> anchors;
    for (std::sregex_iterator it(text.begin(), text.end(), heading), end; it != end; ++it)
        anchors.insert(Anchor((*it)[1].str()));
    return anchors;
}

/// The links of a Markdown file that lead into the tree, as written.
std::vector<std::string> Links(const std::string& text) {
    // Matches from the closing bracket on, so "[guns](guns.md#fill)" yields "guns.md#fill". A
    // target with a space in it is not matched.
    static const std::regex link(R"(\]\(([^)\s]+)\))");
    std::vector<std::string> links;
    for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
        const std::string target = (*it)[1].str();
        if (target.find("://") == std::string::npos) links.push_back(target);
    }
    return links;
}

TEST(Docs, EveryDocIsLinkedFromTheArchitecture) {
    const std::vector<std::string> links = Links(Read(kDocs / "architecture.md"));
    // Names are compared whole, so a link with an anchor does not count as a link to its file.
    // Only documents directly in the folder are asked for.
    const std::set<std::string> linked(links.begin(), links.end());
    for (const auto& entry : fs::directory_iterator(kDocs)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".md" || name == "architecture.md") continue;
        EXPECT_TRUE(linked.contains(name)) << name;
    }
}

TEST(Docs, EveryLinkBetweenDocsLeadsToAFileAndHeadingThatExist) {
    std::vector<fs::path> files{kDocs.parent_path() / "README.md"};
    for (const auto& entry : fs::recursive_directory_iterator(kDocs))
        if (entry.path().extension() == ".md") files.push_back(entry.path());
    for (const fs::path& file : files) {
        for (const std::string& link : Links(Read(file))) {
            const std::size_t hash = link.find('#');
            // A link that starts with # stays in its own file. Without any #, hash is npos and
            // substr returns the whole link; any other path is taken from the folder of the file
            // that holds it.
            const fs::path target = hash == 0 ? file : file.parent_path() / link.substr(0, hash);
            SCOPED_TRACE(file.filename().string() + " -> " + link);
            // Stops the test here, since a missing file would read as empty and be reported as a
            // missing heading.
            ASSERT_TRUE(fs::exists(target));
            if (hash != std::string::npos && target.extension() == ".md") {
                EXPECT_TRUE(Anchors(Read(target)).contains(link.substr(hash + 1)));
            }
        }
    }
}

}  // namespace

// The two modes stand on what they share: src/gameplay and src/ui know neither mode, and neither mode knows the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SOURCE_FOLDER;

enum class Side { Shared, Combat, Practice, Other };

Side SideOf(const std::string& path) {
    if (path.starts_with("gameplay/") || path.starts_with("ui/")) return Side::Shared;
    if (path.starts_with("combat/")) return Side::Combat;
    if (path.starts_with("target_practice/")) return Side::Practice;
    return Side::Other;
}

bool Forbidden(Side from, Side to) {
    if (from == Side::Shared) return to == Side::Combat || to == Side::Practice;
    if (from == Side::Combat) return to == Side::Practice;
    if (from == Side::Practice) return to == Side::Combat;
    return false;
}

std::string Relative(const fs::path& file) {
    return fs::relative(file, kSource).generic_string();
}

std::vector<fs::path> Files(bool (*wanted)(const fs::path&)) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kSource))
        if (entry.is_regular_file() && wanted(entry.path())) files.push_back(entry.path());
    return files;
}

/// Each include of `file` that crosses the boundary, as "file -> include".
std::vector<std::string> WrongIncludes(const fs::path& file, const std::string& as) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> wrong;
    std::ifstream in(file);
    std::smatch match;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, match, include) && Forbidden(SideOf(as), SideOf(match[1].str())))
            wrong.push_back(as + " -> " + match[1].str());
    return wrong;
}

/// Each library named in `list` that the folder's side may not link, as "list: library".
std::vector<std::string> WrongLinks(const fs::path& list, const std::string& as) {
    static const std::regex library(R"(\b(combat|target_practice)_\w+)");
    std::ifstream in(list);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> wrong;
    for (std::sregex_iterator it(text.begin(), text.end(), library), end; it != end; ++it) {
        const std::string name = it->str();
        const Side to = name.starts_with("combat_") ? Side::Combat : Side::Practice;
        if (Forbidden(SideOf(as), to)) wrong.push_back(as + ": " + name);
    }
    return wrong;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(ModeBoundary, NoIncludeRunsFromSharedIntoAModeOrBetweenTheModes) {
    ASSERT_TRUE(fs::is_directory(kSource / "combat"));
    ASSERT_TRUE(fs::is_directory(kSource / "target_practice"));
    std::vector<std::string> wrong;
    for (const auto& file : Files([](const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; })) {
        const auto found = WrongIncludes(file, Relative(file));
        wrong.insert(wrong.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(wrong.empty()) << Lines(wrong);
}

TEST(ModeBoundary, NoSharedLibraryLinksAModeAndNoModeLinksTheOther) {
    std::vector<std::string> wrong;
    for (const auto& list : Files([](const fs::path& p) { return p.filename() == "CMakeLists.txt"; })) {
        const auto found = WrongLinks(list, Relative(list));
        wrong.insert(wrong.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(wrong.empty()) << Lines(wrong);
}

// The scan itself: a crossing include and a crossing link are seen, and the allowed directions pass.
TEST(ModeBoundary, TheScanSeesEachCrossing) {
    const support::TempFolder folder;
    folder.Write("a.cpp",
                 "#include \"combat/hud/x.h\"\n#include  \"target_practice/menus/y.h\"\n"
                 "#include \"gameplay/shooting/z.h\"\n#include <combat/ignored.h>\n");
    folder.Write("CMakeLists.txt", "marrowvane_library(x PUBLIC ui_widgets PRIVATE combat_hud target_practice_shop)\n");
    const fs::path source = folder / "a.cpp", list = folder / "CMakeLists.txt";

    struct Case {
        std::string as;
        size_t includes, links;
    };
    for (const Case& c :
         {Case{"ui/hud/a.cpp", 2, 2}, Case{"gameplay/battle/a.cpp", 2, 2}, Case{"combat/hud/a.cpp", 1, 1},
          Case{"target_practice/hud/a.cpp", 1, 1}, Case{"app/a.cpp", 0, 0}, Case{"packer/rules/a.cpp", 0, 0}}) {
        EXPECT_EQ(WrongIncludes(source, c.as).size(), c.includes) << c.as;
        EXPECT_EQ(WrongLinks(list, c.as).size(), c.links) << c.as;
    }
}

}  // namespace

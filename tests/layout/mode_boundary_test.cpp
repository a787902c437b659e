// The two modes stand on what they share: src/gameplay and src/ui know neither mode, and neither mode knows the other,
// in code and in the templates that name components.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "packer/yaml.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SOURCE_FOLDER;
const fs::path kContent = CONTENT_FOLDER;

// Other covers the rest of the tree, such as app/ and packer/. Forbidden puts no limit on it,
// neither as the one that includes nor as the one included.
enum class Side { Shared, Combat, Practice, Other };

// Sorts a path that is relative to src and written with forward slashes. It judges both the
// including file and the text inside the include, so both must start from the same root:
// "combat/hud/x.h" is Combat, while a bare "x.h" is Other and passes. The slash that ends each
// prefix keeps a sibling folder such as "ui_x/" out.
Side SideOf(const std::string& path) {
    if (path.starts_with("gameplay/") || path.starts_with("ui/")) return Side::Shared;
    if (path.starts_with("combat/")) return Side::Combat;
    if (path.starts_with("target_practice/")) return Side::Practice;
    return Side::Other;
}

// The rule has a direction: a mode may use the shared folders, but they may not use a mode.
bool Forbidden(Side from, Side to) {
    if (from == Side::Shared) return to == Side::Combat || to == Side::Practice;
    if (from == Side::Combat) return to == Side::Practice;
    if (from == Side::Practice) return to == Side::Combat;
    return false;
}

// generic_string writes forward slashes on each platform, which the prefixes in SideOf need.
std::string Relative(const fs::path& file) {
    return fs::relative(file, kSource).generic_string();
}

// The filter is a plain function pointer, so callers can pass only lambdas that capture nothing.
// The iterator throws if the root is missing, and the order of the result is unspecified.
std::vector<fs::path> Files(bool (*wanted)(const fs::path&), const fs::path& root = kSource) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && wanted(entry.path())) files.push_back(entry.path());
    return files;
}

/// Each include of `file` that crosses the boundary, as "file -> include".
std::vector<std::string> WrongIncludes(const fs::path& file, const std::string& as) {
    // Only quoted includes count, so <combat/ignored.h> is passed over. The raw string needs its
    // delimiter because the pattern itself holds a bracket followed by a quote, which would end a
    // plain one. The file is judged by the path in the second parameter, not by where it lies, so
    // a test can judge one file as if it lay in several folders.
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
    // The whole text is searched, comments included, and not just the link calls. An underscore is
    // a word character, so \b finds combat_hud but not the tail of x_combat_hud.
    static const std::regex library(R"(\b(combat|target_practice)_\w+)");
    std::ifstream in(list);
    // The text needs a variable of its own, because the regex iterator points into it for the
    // whole loop.
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> wrong;
    for (std::sregex_iterator it(text.begin(), text.end(), library), end; it != end; ++it) {
        const std::string name = it->str();
        const Side to = name.starts_with("combat_") ? Side::Combat : Side::Practice;
        if (Forbidden(SideOf(as), to)) wrong.push_back(as + ": " + name);
    }
    return wrong;
}

/// The mode of each component class that a mode's folder under `source` registers.
std::map<std::string, Side> ModeComponents(const fs::path& source) {
    // [^>]* also runs over line breaks, so a list of classes spread over several lines is read
    // whole.
    static const std::regex registration(R"(RegisterComponents\s*<([^>]*)>)");
    std::map<std::string, Side> modes;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const Side side = SideOf(fs::relative(entry.path(), source).generic_string());
        // Components registered outside the two modes stay out of the map, and CrossingTemplates
        // then ignores their names.
        if (entry.path().extension() != ".cpp" || (side != Side::Combat && side != Side::Practice)) continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        for (std::sregex_iterator it(text.begin(), text.end(), registration), end; it != end; ++it) {
            for (std::string name : engine::Split((*it)[1].str(), ',')) {
                std::erase_if(name, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
                // Templates name the bare class, so the namespace goes. In "ns::PracticeMap" the
                // last colon is at 3 and the name starts at 4. Without a colon rfind gives npos,
                // and npos + 1 wraps to 0, which keeps the whole name.
                modes[name.substr(name.rfind(':') + 1)] = side;
            }
        }
    }
    return modes;
}

/// The component classes that a template's nodes name, and the templates that they extend.
void Gather(const engine::Value& node, std::set<std::string>& components, std::set<std::string>& extended) {
    for (const engine::Value& item : node.IsMap() ? node.AsMap() : node.AsList()) {
        if (item.Key() == "components" && item.IsMap()) {
            // Only the keys count here. The settings below each component are not searched.
            for (const engine::Value& component : item.AsMap()) components.insert(component.Key());
        } else if (item.Key() == "extends" && item.IsText()) {
            // Lower case, to match the keys under which CrossingTemplates stores the templates.
            extended.insert(engine::ToLower(item.AsText()));
        } else if (item.IsMap() || item.IsList()) {
            // Goes down whatever the key is, so a node under children or patch is found at any
            // depth.
            Gather(item, components, extended);
        }
    }
}

/// Each template or scene under `content` that names, itself or through what it extends, components of both modes.
std::vector<std::string> CrossingTemplates(const fs::path& content, const std::map<std::string, Side>& modes) {
    // Holds what the file itself says. What it inherits is found later, by following the extended
    // names.
    struct Template {
        std::string name;
        std::set<std::string> components, extended;
    };
    std::map<std::string, Template> templates;  // by the path that `extends` gives, in lower case
    for (const char* folder : {"templates", "scenes"}) {
        // Files would throw on a folder that does not exist.
        if (!fs::is_directory(content / folder)) continue;
        for (const auto& file : Files([](const fs::path& p) { return p.extension() == ".yaml"; }, content / folder)) {
            std::ifstream in(file);
            const std::string name = fs::relative(file, content).generic_string();
            Template& entry =
                templates[engine::ToLower(fs::relative(file, content / folder).replace_extension().generic_string())];
            entry.name = name;
            Gather(packer::ParseYaml({std::istreambuf_iterator<char>(in), {}}, name), entry.components, entry.extended);
        }
    }

    std::vector<std::string> wrong;
    for (const auto& [key, start] : templates) {
        // modes holds only Combat and Practice, so two entries here mean a crossing. try_emplace
        // keeps the first component seen of each, for the message.
        std::map<Side, std::string> named;  // a component of each mode
        // The start counts as seen from the outset, so templates that extend each other in a ring
        // still end the walk.
        std::set<std::string> seen{key};
        // Pointers into the map stay valid, since nothing is added to it after the loading loop.
        std::vector<const Template*> open{&start};
        while (!open.empty()) {
            const Template* next = open.back();
            open.pop_back();
            for (const std::string& component : next->components) {
                if (const auto mode = modes.find(component); mode != modes.end())
                    named.try_emplace(mode->second, component);
            }
            for (const std::string& base : next->extended) {
                // A base that matches no loaded file is skipped, not reported.
                if (const auto found = templates.find(base); found != templates.end() && seen.insert(base).second)
                    open.push_back(&found->second);
            }
        }
        if (named.size() == 2)
            wrong.push_back(start.name + " names " + named[Side::Combat] + " of combat and " + named[Side::Practice] +
                            " of target practice");
    }
    return wrong;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(ModeBoundary, NoIncludeRunsFromSharedIntoAModeOrBetweenTheModes) {
    // If a mode's folder were renamed, its files would count as Other and the scan would pass
    // without checking them.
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

TEST(ModeBoundary, NoTemplateNamesComponentsOfBothModes) {
    // The root of the menus, which start-up loads, holds both modes' menus, as src/app holds both modes' code.
    const std::set<std::string> bothModes{"templates/UnPack/GameRootNew.yaml"};
    const auto modes = ModeComponents(kSource);
    // Two names known to be registered prove that the scan found something. With an empty map no
    // template could cross.
    ASSERT_TRUE(modes.contains("MainMapPanel") && modes.contains("GameView"));
    std::vector<std::string> wrong = CrossingTemplates(kContent, modes);
    // A message starts with the file's path and a space, so this must follow any change to the
    // wording in CrossingTemplates. Only the file itself is excused: a template that extends it is
    // still reported under its own name.
    std::erase_if(wrong, [&](const std::string& line) { return bothModes.contains(line.substr(0, line.find(' '))); });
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
    // As a file of ui/, both quoted mode includes and both mode libraries are wrong, which gives 2
    // and 2. As a file of combat/, only those of target_practice are, which gives 1 and 1. app/
    // and packer/ may use either mode.
    for (const Case& c :
         {Case{"ui/hud/a.cpp", 2, 2}, Case{"gameplay/battle/a.cpp", 2, 2}, Case{"combat/hud/a.cpp", 1, 1},
          Case{"target_practice/hud/a.cpp", 1, 1}, Case{"app/a.cpp", 0, 0}, Case{"packer/rules/a.cpp", 0, 0}}) {
        EXPECT_EQ(WrongIncludes(source, c.as).size(), c.includes) << c.as;
        EXPECT_EQ(WrongLinks(list, c.as).size(), c.links) << c.as;
    }
}

// A template crosses by naming the other mode's component on any node, or by extending a template that does.
TEST(ModeBoundary, TheScanSeesTemplatesThatCross) {
    const support::TempFolder folder;
    folder.Write("src/combat/menus/components.cpp", "engine::RegisterComponents<CombatMap,\n  Stage>();");
    folder.Write("src/target_practice/menus/components.cpp", "engine::RegisterComponents<ns::PracticeMap>();");
    folder.Write("src/ui/menus/components.cpp", "engine::RegisterComponents<SharedMap>();");
    folder.Write("content/templates/UnPack/Practice.yaml", "components: {PracticeMap: {}}");
    folder.Write("content/templates/UnPack/Shared.yaml", "components: {SharedMap: {}, Image: {}}");
    folder.Write("content/templates/UnPack/Combat.yaml", "extends: UnPack/Shared\ncomponents: {CombatMap: {}}");
    folder.Write("content/templates/UnPack/Nested.yaml",
                 "components: {Stage: {}}\nchildren: {Map: {patch: {Pin: {components: {PracticeMap: {}}}}}}");
    folder.Write("content/templates/UnPack/Extended.yaml", "extends: unpack/practice\ncomponents: {CombatMap: {}}");
    folder.Write("content/scenes/Game.yaml", "children: {Map: {extends: UnPack/Combat}}");

    const auto modes = ModeComponents(folder / "src");
    // CombatMap, Stage and PracticeMap. SharedMap is left out because src/ui is no mode.
    EXPECT_EQ(modes.size(), 3u);
    EXPECT_EQ(modes.at("PracticeMap"), Side::Practice);
    const auto wrong = CrossingTemplates(folder / "content", modes);
    // Extended names CombatMap itself and gets PracticeMap through its base, while Nested names
    // both on different nodes. Game reaches Combat and Shared, which stay within one mode. The
    // messages come in the order of the lower-case keys, so Extended precedes Nested.
    ASSERT_EQ(wrong.size(), 2u) << Lines(wrong);
    EXPECT_EQ(wrong[0], "templates/UnPack/Extended.yaml names CombatMap of combat and PracticeMap of target practice");
    EXPECT_EQ(wrong[1], "templates/UnPack/Nested.yaml names Stage of combat and PracticeMap of target practice");
}

}  // namespace

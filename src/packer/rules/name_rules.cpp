/*
 * Reports sounds and templates that are asked for by name but do not exist. EventsNameResources
 * walks the content's YAML for method calls, and CodeNamesResources reads C++ sources as plain
 * text, line by line, and judges string literals by their wording and by what stands before them.
 * Both end in a Mention, which asks the engine's resources and reports the place to the Checker.
 * The resources must therefore be loadable before either one runs.
 */
#include "packer/rules/name_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_clip.h"
#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "framework/sound/sound_enum.h"
#include "packer/check/checker.h"

namespace packer {
namespace {

using engine::Value;
using Words = std::initializer_list<std::string_view>;

constexpr std::string_view kSoundMethods[] = {"PlaySound",     "PlaySoundfxOnce", "PlaySoundfxLoop",
                                              "AniEventEnter", "AnimSoundEvt",    "SkillSoundEvt"};
constexpr std::string_view kEffectMethod = "SkillEffectEvt";
/// Screens of target practice, to which no menu leads, and the shop and reward screens that its menus open once
/// they exist: until then those buttons do nothing.
constexpr std::string_view kOptionalTemplates[] = {"UnPack/ShootRoot",     "UnPack/ShootRootPanel",
                                                   "UnPack/BackpackPanel", "UnPack/ShopPanel",
                                                   "UnPack/AdRewardPanel", "UnPack/PhysicalVauleCountDownNew",
                                                   "UnPack/Gain_weaponNew"};

/// A place in a source, and what it asks for.
struct Mention {
    void Sound(std::string_view name) const {
        if (engine::Resources::Exists<engine::AudioClip>(fmt::format("Sound/{}", name))) return;
        checker.Report(where, fmt::format("there is no sound named '{}'", name));
    }

    void Template(const std::string& path) const {
        if (engine::Resources::Exists<engine::Template>(path)) return;
        checker.Report(where, fmt::format("there is no template '{}'", path));
    }

    Checker& checker;
    std::string where;
};

void CheckCall(Checker& checker, const Value& method, const Value& argument) {
    // Lists of three that are no events drop out here: in [1, 2, 3] the second item is no text.
    if (!method.IsText() || !(argument.IsText() || argument.IsNumber())) return;
    const Mention mention{checker, argument.Where()};
    if (method.AsText() == kEffectMethod) mention.Template("Prefabs/Effect/" + argument.AsText());
    if (std::ranges::count(kSoundMethods, method.AsText()) == 0) return;
    // A number is taken as a SoundEnum value and turned into its name, so both spellings end in
    // the same lookup.
    mention.Sound(argument.IsText() ? argument.AsText()
                                    : ToString(static_cast<QV::Sound::SoundEnum>(argument.AsInt())));
}

/// An event is `[time, method, argument]`, and a button has the fields `method` and `argument`.
void CheckCallsIn(Checker& checker, const Value& node) {
    // The walk knows no schema: it tries each list of three and each map as a call, and then
    // descends into it whether it was one or not.
    if (node.IsList()) {
        const auto& items = node.AsList();
        if (items.size() == 3) CheckCall(checker, items[1], items[2]);
        for (const Value& item : items) CheckCallsIn(checker, item);
    } else if (node.IsMap()) {
        CheckCall(checker, node["method"], node["argument"]);
        for (const Value& cell : node.AsMap()) CheckCallsIn(checker, cell);
    }
}

bool StartsWithAny(std::string_view text, Words starts) {
    return std::ranges::any_of(starts, [&](std::string_view start) { return text.starts_with(start); });
}

bool EndsWithAny(std::string_view text, Words ends) {
    return std::ranges::any_of(ends, [&](std::string_view end) { return text.ends_with(end); });
}

/// Anything else below these folders is the start of a path that the code completes.
bool IsWholeTemplatePath(const Checker& checker, const std::string& text) {
    // Only the comparison ignores case; the text itself is looked up as written.
    if (!StartsWithAny(engine::ToLower(text), {"unpack/", "prefabs/", "pathnode/"})) return false;
    // A trailing slash or a format placeholder shows that the code adds the rest, as in
    // "UnPack/Dungeon/" or "UnPack/{}".
    if (text.ends_with('/') || text.find('{') != std::string::npos) return false;
    // A text that names a folder holding templates is the start of a path too, even without its
    // slash.
    return checker.Content().Find("templates/" + text, ".yaml").empty();
}

void CheckLiteral(const Mention& mention, std::string_view before, const std::string& text) {
    // A sound is known by the call or declaration right before the quote, or by its own prefix
    // wherever it stands. This test comes first, so such a text is not tried as a template.
    if (EndsWithAny(before, {"Instance().Play(", "PlaySound(", "Sound[] = ", "Sound = "}) ||
        StartsWithAny(text, {"SE_", "BGM_"})) {
        mention.Sound(text);
    } else if (before.ends_with("DungeonTemplate(")) {
        // Some screens have a landscape form only.
        if (!engine::Resources::Exists<engine::Template>("UnPack/DungeonPorTrait/" + text)) {
            mention.Template("UnPack/Dungeon/" + text);
        }
    } else if (IsWholeTemplatePath(mention.checker, text) && std::ranges::count(kOptionalTemplates, text) == 0) {
        mention.Template(text);
    }
}

void CheckLine(const Mention& mention, const std::string& line) {
    constexpr std::string_view kEnum = "SoundEnum::";
    // Goes on behind each match, as a line may name several: "SoundEnum::SE_Hit, SoundEnum::None"
    // asks for SE_Hit alone, since None stands for no sound.
    for (std::size_t at = line.find(kEnum); at != std::string::npos; at = line.find(kEnum, at + 1)) {
        const auto start = line.begin() + static_cast<std::ptrdiff_t>(at + kEnum.size());
        // The parameter is an unsigned char because isalnum is undefined for negative values,
        // which a plain char may have.
        const auto inName = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
        const std::string name(start, std::find_if_not(start, line.end(), inName));
        if (name != "None") mention.Sound(name);
    }

    // Splitting at the quotes leaves the literals at the odd places: Play("A", "B") gives A at 1
    // and B at 3, each with the code before it one place earlier.
    const std::vector<std::string> pieces = engine::Split(line, '"');
    // The bound leaves out a last piece whose quote is not closed on this line.
    for (std::size_t literal = 1; literal + 1 < pieces.size(); literal += 2) {
        CheckLiteral(mention, pieces[literal - 1], pieces[literal]);
    }
}

}  // namespace

void EventsNameResources(Checker& checker) {
    for (const char* folder : {"templates", "scenes", "clips", "animators"}) {
        // Reads the authored YAML rather than the packed files, so a report points to the place in
        // the source.
        for (const Source& source : checker.Content().Find(folder, ".yaml")) CheckCallsIn(checker, source.ReadYaml());
    }
}

void CodeNamesResources(Checker& checker, const std::string& folder) {
    // Build serves here only to find files; no job is added to it.
    const Build code({folder});
    for (const char* layer : {"app", "data", "framework", "gameplay", "services", "ui"}) {
        for (const char* extension : {".h", ".cpp"}) {
            for (const Source& source : code.Find(layer, extension)) {
                // It lists every id, played or not.
                if (source.name.ends_with("sound_enum")) continue;
                int number = 0;
                for (const std::string& line : engine::Split(source.Read(), '\n')) {
                    // The comment is cut off first, so names in it ask for nothing. A literal that
                    // contains two slashes loses its closing quote this way, and CheckLine then
                    // skips it.
                    CheckLine({checker, fmt::format("{}:{}", source.path, ++number)}, line.substr(0, line.find("//")));
                }
            }
        }
    }
}

}  // namespace packer

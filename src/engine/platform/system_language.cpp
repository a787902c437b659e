/*
 * Turns a locale name into one of the languages the game tells apart. The name is lowered, cut
 * into tags and looked up by its first tag; Chinese alone also needs the second.
 */
#include "engine/platform/system_language.h"

#include <algorithm>
#include <utility>

#include "engine/core/text.h"

namespace engine {
namespace {

using enum SystemLanguage;

constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"ar", Arabic},    {"de", German},     {"en", English},   {"es", Spanish},  {"fi", Finnish},    {"fr", French},
    {"hu", Hungarian}, {"id", Indonesian}, {"it", Italian},   {"ja", Japanese}, {"ko", Korean},     {"nb", Norwegian},
    {"nl", Dutch},     {"nn", Norwegian},  {"no", Norwegian}, {"pl", Polish},   {"pt", Portuguese}, {"ro", Romanian},
    {"ru", Russian},   {"sk", Slovak},     {"sv", Swedish},   {"th", Thai},     {"tr", Turkish},    {"vi", Vietnamese},
};

SystemLanguage ChineseOf(std::string_view scriptOrRegion) {
    // Whatever is not listed counts as simplified, so "hans", "cn" and "sg" all do.
    constexpr std::string_view kTraditional[] = {"hant", "tw", "hk", "mo"};
    return std::ranges::count(kTraditional, scriptOrRegion) > 0 ? ChineseTraditional : ChineseSimplified;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // "pt_BR.UTF-8" loses its encoding here, becomes "pt" and "br" below, and gives Portuguese.
    const std::string name = ToLower(locale.substr(0, locale.find_first_of(".@")));
    const std::vector<std::string> tags = Split(ReplaceAll(name, "-", "_"), '_');
    // Only the second tag decides, so in "zh-Hans-HK" the script outweighs the region.
    if (tags[0] == "zh") return tags.size() > 1 ? ChineseOf(tags[1]) : Chinese;
    for (const auto& [code, language] : kCodes) {
        if (code == tags[0]) return language;
    }
    return Unknown;
}

}  // namespace engine

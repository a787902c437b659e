#pragma once

#include <span>
#include <string_view>

#include "engine/platform/system_language.h"

/// One language's texts for the target-practice rating prompts and the rewards.
struct LanguageInfoNewVersion {
    std::string_view inviteLanguage, toEvaluate, laterHints, giveHints;
    std::string_view rateOnStore, goStore, acknowledgments;
    std::string_view congratulation, equip;
    std::string_view watchingVideo, adsPreparing, watchVideoGetAdvancedWeapons, watchingVideoRewards;

    bool operator==(const LanguageInfoNewVersion&) const = default;
};

/// One language's texts for the like-or-dislike prompt and the gift panel.
struct LanguageInfo {
    std::string_view inviteLanguage, toEvaluate, laterHints, giveHints;

    bool operator==(const LanguageInfo&) const = default;
};

/// The texts that are part of the program and not of the game data, in nineteen languages.
namespace MultipleLanguagesInfo {

template <class Texts>
struct Row {
    engine::SystemLanguage language;
    Texts texts;
};

std::span<const Row<LanguageInfoNewVersion>> languageDic();
std::span<const Row<LanguageInfo>> languageDicNewVersion();

/// Null for a language without a row: a screen then keeps the texts of its template.
template <class Texts>
const Texts* Find(std::span<const Row<Texts>> table, engine::SystemLanguage language) {
    for (const Row<Texts>& row : table) {
        if (row.language == language) return &row.texts;
    }
    return nullptr;
}

}  // namespace MultipleLanguagesInfo

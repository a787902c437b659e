#pragma once

#include <string_view>

namespace engine {

/// The languages that the game tells apart.
enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,  ///< with neither script nor region given
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Slovak,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Vietnamese,
};

/// Takes "de", "pt_BR.UTF-8", "zh-Hant" and the like.
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace engine

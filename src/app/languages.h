// The languages that the game can tell apart, and the phrase table.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace cinema {

/// A code's position is its language's index.
inline constexpr auto LanguageCodeTable = std::to_array<std::string_view>(
    {"ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
     "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
     "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"});
inline constexpr int kEnglish = 13;

/// English for a code that is not in the table.
constexpr int languageIndex(std::string_view code) {
    const auto found = std::ranges::find(LanguageCodeTable, code);
    return found == LanguageCodeTable.end() ? kEnglish : static_cast<int>(found - LanguageCodeTable.begin());
}

/// The stored index of the language that the player picked, if one was ever picked.
std::optional<int> chosenLanguage();
void chooseLanguage(int index);

/// The phrase in the player's language; failing that in English; failing that, the key itself.
std::string ZubMultiLanguageString(const std::string& key);

}  // namespace cinema

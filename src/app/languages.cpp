/*
 * Stores the player's choice of language and looks up phrases by it. Each lookup reads the stored
 * choice again and refreshes LanguageID, so a new choice applies from the next phrase on.
 */
#include "app/languages.h"

#include "app/game_application.h"
#include "app/globals.h"
#include "engine/settings.h"

namespace cinema {

std::optional<int> chosenLanguage() {
    if (!settings().getBool(stored::kLanguageChosen)) return std::nullopt;
    return settings().getInt(stored::kLanguage);
}

void chooseLanguage(int index) {
    LanguageID = index;
    settings().set(stored::kLanguageChosen, true);
    settings().store(stored::kLanguage, index);
}

std::string ZubMultiLanguageString(const std::string& key) {
    LanguageID = chosenLanguage().value_or(GameApplication::getCurrentLanguageID());
    for (const int language : {LanguageID, kEnglish}) {
        // A negative index, which a damaged setting could hold, would become a huge one in the
        // cast below.
        if (language < 0) continue;
        std::string text = towerPositions.text(key, static_cast<std::size_t>(language));
        if (!text.empty()) return text;
    }
    return key;
}

}  // namespace cinema

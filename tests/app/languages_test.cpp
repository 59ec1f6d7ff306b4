/*
 * Checks that a phrase is looked up in the chosen language, then in English, and is returned as
 * its own key when neither has it.
 */
#include "app/languages.h"

#include "support/shell_test.h"

namespace cinema {
namespace {

using Phrases = ShellTest;

TEST_F(Phrases, FallBackToEnglishAndThenToTheKey) {
    launch();
    EXPECT_EQ(ZubMultiLanguageString("Well done"), "Well done!") << "no language was chosen";

    constexpr int kUntranslated = 0;
    // 10 and 54 have a translation; 0, 55 and -1 must end in English and not in a failed lookup.
    for (const auto& [language, text] : {std::pair{10, "Gut gemacht!"},
                                         {54, "真棒！"},
                                         {kUntranslated, "Well done!"},
                                         {55, "Well done!"},
                                         {-1, "Well done!"}}) {
        chooseLanguage(language);
        EXPECT_EQ(ZubMultiLanguageString("Well done"), text) << language;
        EXPECT_EQ(ZubMultiLanguageString("No such phrase"), "No such phrase");
    }
}

}  // namespace
}  // namespace cinema

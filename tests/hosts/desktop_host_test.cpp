/*
 * Checks how the desktop host puts pictures into the gallery folder and opens a shared one, and
 * where it looks for the user's pictures folder. The tests write a picture to the data folder,
 * call the same functions as the game does, and then read the gallery, the log and the list of
 * what was opened.
 */
#include "hosts/desktop/desktop_host.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

#include "app/demo_class.h"
#include "hosts/desktop/gallery.h"
#include "support/shell_test.h"

namespace cinema {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class OnTheDesktop : public ShellTest {
protected:
    void takePicture(const std::string& bytes) { ASSERT_TRUE(replaceFile(dataFolder / "Image_Save.png", bytes)); }
    std::vector<std::string> picturesInGallery() const {
        // The iterator throws if the folder does not exist, so a test that expects an empty
        // gallery also proves that the folder was made.
        std::vector<std::string> pictures;
        for (const auto& file : fs::directory_iterator(gallery)) pictures.push_back(readFile(file.path()).value());
        return pictures;
    }

    // The spaces and the # must be escaped in a file URL: an unescaped # would start a fragment
    // and cut the path short. The host below takes this path, so it has to be declared first.
    const std::string gallery = dataFolder / "My #1 Pictures";
    DesktopHost host{gallery, [] {}};
    Driver driver{watchedPlatform()};
};

TEST_F(OnTheDesktop, NoPictureOverwritesAnEarlierOneAndOnlyASharedOneIsOpened) {
    for (const char* picture : {"first", "second", "third"}) {
        takePicture(picture);
        demoClass::saveToGallry("Image_Save.png");
    }
    takePicture("shared");
    demoClass::Open_Share_Sheet();

    EXPECT_THAT(picturesInGallery(), UnorderedElementsAre("first", "second", "third", "shared"));
    EXPECT_THAT(shownOnDesktop, ElementsAre(MatchesRegex("file:///.*/My%20%231%20Pictures/Cinema%20Crew[^ ]*\\.png")));
}

TEST_F(OnTheDesktop, AGalleryThatCannotBeWrittenIsLoggedAndNothingOpens) {
    takePicture("shared");
    // A plain file now holds the gallery's name, so no folder can be made or written there.
    ASSERT_TRUE(replaceFile(gallery, "a file is in the folder's way"));
    demoClass::Open_Share_Sheet();
    EXPECT_THAT(logged, Contains(HasSubstr(gallery)));
    EXPECT_THAT(shownOnDesktop, IsEmpty());
}

TEST_F(OnTheDesktop, ADiskThatFillsUpIsLeftWithNoHalfPicture) {
    takePicture(std::string(2000, 'x'));
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit tight{1000, roomy.rlim_max};
    // Going over the file size limit raises this signal, which ends the process by default.
    // Ignored, it lets the write of 2000 bytes fail at the limit of 1000 with an error that the
    // host can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    demoClass::Open_Share_Sheet();
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(picturesInGallery(), IsEmpty());
    EXPECT_THAT(shownOnDesktop, IsEmpty());
}

TEST(PicturesFolder, IsTheOneThatTheUserHasNamed) {
    const ScratchFolder config;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    // With no user-dirs.dirs in the fresh folder, the answer is the default Pictures in the home
    // folder, and its parent is home.
    const fs::path home = picturesFolder().parent_path();
    // $HOME is expanded and an absolute path is taken as it is; a commented line and an empty
    // value both fall back to the default.
    for (const auto& [line, folder] : {std::pair{R"(XDG_PICTURES_DIR="$HOME/Meine Bilder")", home / "Meine Bilder"},
                                       {R"(XDG_PICTURES_DIR="/media/photos")", "/media/photos"},
                                       {R"(#XDG_PICTURES_DIR="/media/photos")", home / "Pictures"},
                                       {"XDG_PICTURES_DIR=", home / "Pictures"}}) {
        ASSERT_TRUE(replaceFile(config / "user-dirs.dirs", line));
        EXPECT_EQ(picturesFolder(), folder) << line;
    }
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace cinema

/*
 * Checks on a real folder how files are replaced and read. The first test puts something in the
 * place of the draft beside the target, path plus ".new", and makes sure that replacing the file
 * leaves what lies behind it alone. The second matches each failure to read with its error code.
 */
#include "engine/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "driver/scratch_folder.h"

namespace cinema {
namespace {

namespace fs = std::filesystem;

TEST(ReplacedFile, IsNeverWrittenThroughWhatLiesInItsDraftsPlace) {
    const ScratchFolder folder;
    const std::string path = folder / "settings.json";
    const std::string draft = path + ".new";
    const std::string other = folder / "photo.png";
    const std::string nowhere = folder / "planted";
    const std::pair<const char*, std::function<void()>> plantings[]{
        {"a link", [&] { fs::create_symlink(other, draft); }},
        {"a link to a file that is not there yet", [&] { fs::create_symlink(nowhere, draft); }},
        {"a second name of another file", [&] { fs::create_hard_link(other, draft); }},
        {"a draft that a kill left behind", [&] { std::ofstream(draft) << "half a draft"; }},
    };
    for (const auto& [planted, plant] : plantings) {
        SCOPED_TRACE(planted);
        // Written afresh in each round, so that harm done in one cannot hide in the next.
        std::ofstream(other) << "the player's own";
        plant();
        ASSERT_TRUE(replaceFile(path, "new"));
        EXPECT_EQ(readFile(path), "new");
        EXPECT_EQ(readFile(other), "the player's own");
        // Asks about the link itself; following a link to nowhere would report that nothing is
        // there. The draft must also be gone for the next planting to succeed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
    }
}

TEST(ReadFile, SaysWhyAFileCannotBeRead) {
    const ScratchFolder folder;
    std::ofstream(folder / "file") << "bytes";
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    const std::pair<std::string, std::errc> cases[]{
        {folder / "absent", std::errc::no_such_file_or_directory},
        {folder / "file/inside", std::errc::not_a_directory},
        {folder.path(), std::errc::is_a_directory},
        {folder / "pipe", std::errc::not_supported},  // and it is not waited on
    };
    for (const auto& [path, reason] : cases) {
        std::error_code error;
        EXPECT_EQ(readFile(path, error), std::nullopt) << path;
        EXPECT_EQ(error, reason) << path;
    }
    // Set to a failure first, to show that a successful read clears it.
    std::error_code error = std::make_error_code(std::errc::io_error);
    EXPECT_EQ(readFile(folder / "file", error), "bytes");
    EXPECT_FALSE(error);
    // A number in the second place limits how many bytes are read.
    EXPECT_EQ(readFile(folder / "file", 3), "byt");
}

}  // namespace
}  // namespace cinema

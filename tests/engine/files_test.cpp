#include "engine/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "driver/scratch_folder.h"

namespace cinema {
namespace {

namespace fs = std::filesystem;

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
    std::error_code error = std::make_error_code(std::errc::io_error);
    EXPECT_EQ(readFile(folder / "file", error), "bytes");
    EXPECT_FALSE(error);
    EXPECT_EQ(readFile(folder / "file", 3), "byt");
}

}  // namespace
}  // namespace cinema

#include "hosts/desktop/gallery.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/log.h"

namespace cinema {
namespace {

namespace fs = std::filesystem;

fs::path folderFromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : fallback;
}

/// Sorts by date, and has no colons, which some disks refuse.
std::string nameForNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream name;
    name << std::put_time(&local, "Cinema Crew %Y-%m-%d %H.%M.%S");
    return name.str();
}

}  // namespace

fs::path picturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    constexpr std::string_view kInHome = "$HOME/";
    const fs::path home = folderFromEnvironment("HOME", ".");

    std::ifstream userFolders(folderFromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(userFolders, line);) {
        if (!line.starts_with(kKey)) continue;
        std::string folder;
        std::istringstream(line.substr(kKey.size())) >> std::quoted(folder);
        if (folder.starts_with(kInHome)) return home / folder.substr(kInHome.size());
        if (folder.starts_with('/')) return folder;
    }
    return home / "Pictures";
}

std::optional<fs::path> copyToGallery(const fs::path& picture, const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);

    const std::string name = nameForNow();
    fs::path copy = folder / (name + ".png");
    // The copy itself refuses a name that is taken, so no other program can slip in between a check and the write.
    for (int n = 2; !fs::copy_file(picture, copy, error) && error == std::errc::file_exists; ++n) {
        copy = folder / formatted("%s (%d).png", name.c_str(), n);
    }
    if (!error) return fs::absolute(copy, error);

    logLine(formatted("Cannot copy %s into %s: %s", picture.c_str(), folder.c_str(), error.message().c_str()));
    return std::nullopt;
}

}  // namespace cinema

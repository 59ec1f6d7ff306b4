/*
 * Finds the user's picture folder and copies pictures into it. The folder comes from the desktop's
 * user-dirs.dirs, with fallbacks at each step, so a missing variable or file still gives a path. A
 * copy is read whole, given an unused name made from the local time, and then written.
 */
#include "hosts/desktop/gallery.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/files.h"
#include "engine/log.h"

namespace cinema {
namespace {

namespace fs = std::filesystem;

// An unset, empty or relative value counts as missing, since its first character is not a slash.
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

fs::path unusedPathIn(const fs::path& folder) {
    const std::string name = nameForNow();
    fs::path path = folder / (name + ".png");
    std::error_code ignored;
    // Pictures saved within the same second get " (2)", " (3)" and so on. A failing exists() gives
    // false, which ends the search.
    for (int n = 2; fs::exists(path, ignored); ++n) path = folder / formatted("%s (%d).png", name.c_str(), n);
    return path;
}

}  // namespace

fs::path picturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    constexpr std::string_view kInHome = "$HOME/";
    const fs::path home = folderFromEnvironment("HOME", ".");

    // A file that does not open yields no lines, so the search falls through to the default.
    std::ifstream userFolders(folderFromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(userFolders, line);) {
        if (!line.starts_with(kKey)) continue;
        std::string folder;
        // Strips the quotes and undoes backslash escapes.
        std::istringstream(line.substr(kKey.size())) >> std::quoted(folder);
        // The slash is cut off with the prefix, because joining an absolute path would replace
        // home instead of extending it.
        if (folder.starts_with(kInHome)) return home / folder.substr(kInHome.size());
        if (folder.starts_with('/')) return folder;
    }
    return home / "Pictures";
}

std::optional<fs::path> copyToGallery(const fs::path& picture, const fs::path& folder) {
    const auto bytes = readFile(picture);
    if (!bytes) {
        logLine("Cannot read " + picture.string());
        return std::nullopt;
    }
    std::error_code ignored;  // a folder that cannot be made fails the write, which reports it
    fs::create_directories(folder, ignored);
    // An absolute path is needed by the desktop host, which builds a file address from the result.
    const fs::path copy = unusedPathIn(fs::absolute(folder, ignored));
    if (!replaceFile(copy, *bytes)) return std::nullopt;
    return copy;
}

}  // namespace cinema

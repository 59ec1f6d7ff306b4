// The game in a desktop window.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/game_application.h"
#include "app/start_up.h"
#include "engine/sdl/window.h"
#include "helpers/design_frame.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/gallery.h"
#include "hosts/desktop/options.h"

namespace cinema {
namespace {

// Tells a bad command line apart from other failures, which exit with EXIT_FAILURE.
constexpr int kExitBadUsage = 2;

// A folder named on the command line wins over the one that is searched for. Either must exist and
// pass the game's own check, and each failure throws its own message for main to print.
std::string assetFolder(const Options& options) {
    const auto folder = options.assetFolder ? options.assetFolder : findAssetFolder();
    if (!folder) throw std::runtime_error("There is no asset folder beside the program; name one with --assets.");
    std::error_code ignored;
    if (!std::filesystem::is_directory(*folder, ignored)) {
        throw std::runtime_error("There is no asset folder at " + *folder + ".");
    }
    if (!GameApplication::isAssetFolder(*folder)) {
        throw std::runtime_error("The folder " + *folder + " holds none of the game's assets.");
    }
    return *folder;
}

void play(const Options& options) {
    // Comes first, so that a bad folder ends the program before a window opens.
    const std::string assets = assetFolder(options);
    cinema_app_init();
    sdl::Window window("Cinema Crew", options.size, options.fullscreen, Application::instance()->glAttributes(),
                       kFrame);
    // The host's quit function refers to the window. Locals are destroyed in reverse order, so the
    // window outlives both the host and the engine.
    DesktopHost host(picturesFolder(), [&window] { window.close(); });
    Engine engine(window.platform(assets, options.dataFolder.value_or(defaultDataFolder())));
    engine.launch();
    window.run(engine);
}

}  // namespace
}  // namespace cinema

int main(int argc, char** argv) {
    using namespace cinema;
    try {
        const Options options = Options::parse(std::vector<std::string_view>(argv + 1, argv + argc));
        // Help is printed without looking for assets or opening a window. The whole line has been
        // parsed by now, so a bad word after --help is still an error.
        if (options.help) {
            std::fputs(kUsage, stdout);
        } else {
            play(options);
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        // UsageError derives from std::exception, so its handler has to stand before the general
        // one.
        std::fprintf(stderr, "cinema-crew: %s. Try --help.\n", error.what());
        return kExitBadUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cinema-crew: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

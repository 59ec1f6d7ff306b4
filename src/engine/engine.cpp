#include "engine/engine.h"

#include <cassert>
#include <cstdlib>
#include <filesystem>
#include <random>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/log.h"
#include "engine/random.h"

namespace cinema {
namespace {

namespace fs = std::filesystem;

Engine* current = nullptr;

/// A folder that cannot be made is not the end: each write to it fails and says so.
std::string madeFolder(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return fs::absolute(path, ignored);
}

/// Gives each large block its own mapping, which goes back to the system as soon as it is freed. The C library would
/// raise that threshold each time such a block is freed, so that after the first picture let go the pixels of every
/// later one would be cut from the heap, and each scene's left in holes there that are never given back.
void giveBackLargeBlocks() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

void Desktop::showMessageBox(const std::string& title, const std::string& text) { logLine("[" + title + "] " + text); }
void Desktop::openUrl(const std::string& url) { logLine("No desktop to open " + url); }

Engine::Current::Current(Engine* engine) {
    assert(!current && "one engine at a time");
    current = engine;
}

Engine::Current::~Current() { current = nullptr; }

Engine::Engine(Platform platform)
    : dataFolder(madeFolder(platform.dataFolder)),
      graphics(std::move(platform.graphics)),
      desktop(std::move(platform.desktop)),
      settings(writablePath("settings.json")),
      assets(platform.assetFolder),
      audio(std::move(platform.speaker)),
      director(platform.windowSize) {
    giveBackLargeBlocks();
    seedRandom(platform.seed ? *platform.seed : std::random_device{}());
}

Engine::~Engine() { journal.observe(nullptr); }

bool Engine::launch() {
    const bool launched = Application::instance() && Application::instance()->onLaunch();
    director.settle();
    return launched;
}

void Engine::pause() {
    input.liftFinger();
    Application::instance()->onPause();
}

void Engine::resume() { Application::instance()->onResume(); }

void Engine::present() const {
    graphics->present(director.windowSize(), [this] { director.draw(*graphics); });
}

bool Engine::saveFrame(const std::string& path) const {
    return graphics->savePng(path, director.windowSize(), [this] { director.draw(*graphics); });
}

Assets& assets() { return current->assets; }
Audio& audio() { return current->audio; }
Director& director() { return current->director; }
Graphics& graphics() { return *current->graphics; }
Input& input() { return current->input; }
Journal& journal() { return current->journal; }
Scheduler& scheduler() { return current->scheduler; }
Settings& settings() { return current->settings; }

void showMessageBox(const std::string& title, const std::string& text) {
    current->desktop->showMessageBox(title, text);
}
void openUrl(const std::string& url) { current->desktop->openUrl(url); }
std::string writablePath(const std::string& name) { return fs::path(current->dataFolder) / name; }

std::optional<std::string> findAssetFolder() {
    std::error_code ignored;
    const fs::path beside = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const fs::path& folder : {beside / "assets", beside.parent_path() / "share/cinema-crew/assets"}) {
        if (fs::is_directory(folder, ignored)) return folder;
    }
    return std::nullopt;
}

std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "cinema-crew";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/cinema-crew";
}

}  // namespace cinema

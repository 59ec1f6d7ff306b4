// The engine as a host sees it. Game code never includes this: it reaches each service through the function declared
// beside it, such as `audio()` or `settings()`, and those work for as long as an `Engine` lives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/journal.h"
#include "engine/scheduler.h"
#include "engine/settings.h"

namespace cinema {

/// Message boxes and other programs. This base has no display, and only logs.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void showMessageBox(const std::string& title, const std::string& text);
    virtual void openUrl(const std::string& url);
};

/// What the engine runs on.
struct Platform {
    std::string assetFolder;
    std::string dataFolder;  ///< Made if it is not there.
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<Speaker> speaker = std::make_unique<Speaker>();
    std::unique_ptr<Desktop> desktop = std::make_unique<Desktop>();
    Size windowSize{1024, 768};
    std::optional<std::uint32_t> seed;  ///< Without one, every run differs.
};

/// There is one at a time, and everything in it runs on one thread.
class Engine {
public:
    explicit Engine(Platform platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs the application's launch handler, and shows the scene that it asks for.
    bool launch();
    /// Lifts the finger, and tells the application that it is in the background.
    void pause();
    void resume();

    void advance(double seconds) { director.advance(seconds); }
    void present() const;
    /// Saves the frame as a PNG file of the design resolution.
    [[nodiscard]] bool saveFrame(const std::string& path) const;

private:
    /// Makes the services reachable before the first of them is built, and until the last is gone.
    struct Current {
        explicit Current(Engine* engine);
        ~Current();
    } current_{this};

public:
    // Each is freed before those above it: nodes before the scheduler, pictures before the graphics.
    const std::string dataFolder;
    const std::unique_ptr<Graphics> graphics;
    const std::unique_ptr<Desktop> desktop;
    Journal journal;
    Settings settings;
    Assets assets;
    Audio audio;
    Scheduler scheduler;
    Input input;
    Director director;
};

/// The "assets" folder beside this executable, or the installed one; nothing when neither is there.
std::optional<std::string> findAssetFolder();
/// "cinema-crew" in the user's XDG data folder.
std::string defaultDataFolder();

}  // namespace cinema

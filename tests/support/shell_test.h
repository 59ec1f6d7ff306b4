// Additions to the game's fixture for tests of the launch, the title screen and the hub.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "engine/files.h"
#include "engine/log.h"
#include "support/game_test.h"

namespace cinema {

/// Notes the message boxes and addresses that a real desktop would show.
struct WatchedDesktop final : Desktop {
    explicit WatchedDesktop(std::vector<std::string>& shown) : shown(shown) {}
    void showMessageBox(const std::string& title, const std::string& text) override {
        shown.push_back(title + ": " + text);
    }
    void openUrl(const std::string& url) override { shown.push_back(url); }

    std::vector<std::string>& shown;
};

class ShellTest : public GameTest {
protected:
    ShellTest() {
        redirectLog([this](std::string_view line) { logged.emplace_back(line); });
    }
    ~ShellTest() override { redirectLog(nullptr); }

    /// What the next launch finds in the store.
    void storeSettings(const std::string& json) { ASSERT_TRUE(replaceFile(dataFolder / "settings.json", json)); }
    /// The store as it is on disk.
    Settings storedSettings() const { return Settings(dataFolder / "settings.json"); }

    /// For a test that makes its own `Driver`, instead of calling `launch`, to see what reaches the desktop.
    Platform watchedPlatform() {
        return {.assetFolder = CINEMA_ASSETS,
                .dataFolder = dataFolder.path(),
                .desktop = std::make_unique<WatchedDesktop>(shownOnDesktop)};
    }

    /// Launches, and waits until the title screen has come to rest.
    void openTitle() {
        launch();
        game().wait(4.1);
        forgetEvents();
    }
    static Node& layer() { return *director().runningScene()->children().front(); }

    /// The host's methods that have been called, each with its text.
    std::vector<std::string> hostCalls() {
        std::vector<std::string> calls;
        for (const Event& event : game().events()) {
            if (event.kind == Event::Kind::Host) calls.push_back(event.name + (event.text ? " " + *event.text : ""));
        }
        return calls;
    }

    /// A touch that takes no time.
    void touch(Vec2 point) {
        game().down(point);
        game().up(point);
    }
    void touch(const std::string& picture) { touch(player().see(picture).value().box.centre()); }

    /// For each of the running screen's pictures of these names, the moments at which it passes the given width on the
    /// way out, over that long from now. The width is a share of its width at rest.
    std::map<std::string, std::vector<double>> widenings(const std::vector<std::string>& pictures, float width,
                                                         double seconds) {
        struct Watched {
            const Node* node;
            float rest;
            float last;
        };
        std::map<std::string, Watched> watched;
        for (const auto& child : layer().children()) {
            const std::string name(child->name());
            if (std::ranges::count(pictures, name) > 0) {
                watched.emplace(name, Watched{child.get(), child->scale().x, 0});
            }
        }
        std::map<std::string, std::vector<double>> starts;
        for (const double end = game().time() + seconds; game().time() < end;) {
            for (auto& [name, node] : watched) node.last = node.node->scale().x;
            game().wait(1.0 / 60);
            for (auto& [name, node] : watched) {
                const float passed = node.rest * width;
                if (node.last < passed && node.node->scale().x >= passed) starts[name].push_back(game().time());
            }
        }
        return starts;
    }

    std::vector<std::string> logged;
    std::vector<std::string> shownOnDesktop;
};

}  // namespace cinema

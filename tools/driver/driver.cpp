/*
 * Runs the engine in fixed steps of 1/60 s, so that time is a count of frames and not a clock.
 * Touches, keys and host calls are written to the script before they are carried out, with the
 * frames run since the last one as a wait; events from the journal are stamped with the same time.
 * Frames and touches pass through replaceable hooks.
 */
#include "driver/driver.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>

#include "app/host_entries.h"
#include "app/start_up.h"
#include "engine/log.h"
#include "engine/sdl/backends.h"
#include "engine/sprite.h"

namespace cinema {
namespace {

Platform withGraphics(Platform platform) {
    if (!platform.graphics) platform.graphics = sdl::headlessGraphics();
    return platform;
}

std::string classOf(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = demangled.get();
    // "cinema::Lobby" gives "Lobby"; without a colon, rfind gives npos, and npos + 1 is 0, which
    // keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

std::string touchCommand(const char* verb, Vec2 point) { return formatted("%s %.9g %.9g", verb, point.x, point.y); }

}  // namespace

Driver::Driver(Platform platform) : engine_(withGraphics(std::move(platform))) {
    // Observed before the start-up, so that events of the launch are kept, at time 0.
    engine_.journal.observe([this](const Event& event) { events_.push_back({event, time()}); });
    cinema_app_init();
    engine_.launch();
}

void Driver::wait(double seconds) {
    // 0.01 s is 0.6 frames and runs one; 0.008 s is 0.48 and runs none.
    for (long left = std::lround(seconds * kFramesPerSecond); left > 0; --left) {
        ++frames_;
        aroundFrame([this] { engine_.advance(1.0 / kFramesPerSecond); });
    }
}

void Driver::down(Vec2 point) {
    record(touchCommand("down", point));
    fingerDown_ = true;
    aroundTouch([&] { engine_.input.fingerDown(point); });
}

void Driver::move(Vec2 point) {
    record(touchCommand("move", point));
    aroundTouch([&] { engine_.input.fingerMoved(point); });
}

void Driver::up(Vec2 point) {
    record(touchCommand("up", point));
    fingerDown_ = false;
    aroundTouch([&] { engine_.input.fingerUp(point); });
}

void Driver::back() {
    record("back");
    engine_.input.keyReleased(KeyCode::Back);
}

void Driver::pause() {
    record("pause");
    engine_.pause();
}

void Driver::resume() {
    record("resume");
    engine_.resume();
}

void Driver::banner(const std::string& text) {
    record("banner " + text);
    ScaleMyView(text.c_str());
}

std::string Driver::scene() const {
    const Scene& scene = *engine_.director.runningScene();
    return scene.children().empty() ? classOf(scene) : classOf(*scene.children().front());
}

std::vector<SeenNode> Driver::nodes() const {
    std::vector<SeenNode> seen;
    for (const auto& [node, toFrame] : engine_.director.runningScene()->inDrawingOrder(Node::Include::All)) {
        // Nameless nodes that are not sprites are left out.
        if (node->name().empty() && !dynamic_cast<const Sprite*>(node)) continue;
        seen.push_back(
            {std::string(node->name()), node->worldBox(), node->shown(), node->opacity(), node->tag(), node->busy()});
    }
    return seen;
}

std::string Driver::script() const { return script_ + unrecordedWait(); }

void Driver::forgetHistory() {
    events_.clear();
    script_.clear();
}

void Driver::record(const std::string& command) {
    // Two waits of 0.5 s and then back give "wait 1.000" and "back".
    script_ += unrecordedWait() + command + "\n";
    framesRecorded_ = frames_;
}

std::string Driver::unrecordedWait() const {
    const auto frames = static_cast<double>(frames_ - framesRecorded_);
    // One frame is written as 0.017, which times 60 is 1.02 and rounds back to one frame in wait.
    return frames == 0 ? "" : formatted("wait %.3f\n", frames / kFramesPerSecond);
}

}  // namespace cinema

/*
 * Gives a simulated player its eyes and its one finger on top of the driver. Looking filters the
 * driver's nodes down to what is visible under a name. Each touch event is followed by a frame of
 * waiting, so the game runs between events. finger_ holds the last place touched: press sets it,
 * slideTo starts from it and lift lets go there, so a gesture has to run in that order.
 */
#include "players/player.h"

#include <fnmatch.h>

#include <cmath>

#include "helpers/design_frame.h"

namespace cinema {
namespace {

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;

}  // namespace

std::vector<SeenNode> Player::seeAll(const std::string& pattern) const {
    std::vector<SeenNode> nodes = game.nodes();
    std::erase_if(nodes, [&](const SeenNode& node) {
        const bool inSight = node.shown && node.opacity > 0 && node.box.intersects({{}, kFrame});
        return !inSight || fnmatch(pattern.c_str(), node.name.c_str(), 0) != 0;
    });
    return nodes;
}

std::optional<SeenNode> Player::see(const std::string& pattern) const {
    const std::vector<SeenNode> nodes = seeAll(pattern);
    return nodes.empty() ? std::nullopt : std::optional(nodes.back());
}

void Player::press(Vec2 point) {
    game.down(finger_ = point);
    wait(kFrameSeconds);
}

void Player::slideTo(Vec2 point, float unitsPerFrame) {
    const Vec2 from = finger_;
    // Rounded up, so that no step is longer than unitsPerFrame: 50 units at 20 a frame take 3
    // steps. A slide to where the finger already is still sends one move event.
    const int steps = std::max(1, static_cast<int>(std::ceil(length(point - from) / unitsPerFrame)));
    for (int step = 1; step <= steps; ++step) {
        game.move(finger_ = mix(from, point, static_cast<float>(step) / static_cast<float>(steps)));
        wait(kFrameSeconds);
    }
}

void Player::lift() {
    game.up(finger_);
    wait(kFrameSeconds);
}

void Player::tap(Vec2 point) {
    press(point);
    lift();
}

bool Player::tapOn(const std::string& pattern) {
    const auto node = see(pattern);
    // Clipped to the frame first, so that a node partly off screen is tapped in the middle of what
    // shows.
    if (node) tap(node->box.overlap({{}, kFrame}).centre());
    return node.has_value();
}

void Player::drag(Vec2 from, Vec2 to) {
    press(from);
    slideTo(to);
    lift();
}

bool Player::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    const double deadline = game.time() + mostSeconds;
    // The condition goes first, so it is tested once even with no time to wait, and once more when
    // the deadline has come.
    while (!condition()) {
        if (game.time() >= deadline) return false;
        wait(kFrameSeconds);
    }
    return true;
}

bool Player::waitForScene(const std::string& scene) {
    return waitUntil([&] { return game.scene() == scene && director().takesInput(); });
}

int numberIn(const SeenNode& node) {
    constexpr const char* kDigits = "0123456789";
    const std::size_t last = node.name.find_last_of(kDigits);
    // If the name begins with the number, find_last_not_of gives npos, and adding 1 wraps to 0,
    // the right start. The conversion stops at the first character after the digits, so "12.png"
    // gives 12.
    return last == std::string::npos ? 0 : std::stoi(node.name.substr(node.name.find_last_not_of(kDigits, last) + 1));
}

}  // namespace cinema

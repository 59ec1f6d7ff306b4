// A pair of eyes and one finger for the driver: all that a simulated player has.
#pragma once

#include <optional>

#include "driver/driver.h"

namespace cinema {

class Player {
public:
    explicit Player(Driver& game) : game(game) {}

    // Looking. A pattern is a node's name, in which * stands for anything and ? for one character.

    /// What can be seen in the frame under such a name, back to front.
    std::vector<SeenNode> seeAll(const std::string& pattern) const;
    /// The frontmost of them.
    std::optional<SeenNode> see(const std::string& pattern) const;

    // Touching. Time passes as it would for a brisk hand.

    void press(Vec2 point);
    /// Moves the pressed finger in a straight line, one event a frame.
    void slideTo(Vec2 point, float unitsPerFrame = 20);
    void lift();
    void tap(Vec2 point);
    /// Taps the middle of what `see` finds; false when it finds nothing.
    bool tapOn(const std::string& pattern);
    void drag(Vec2 from, Vec2 to);

    // Waiting

    void wait(double seconds) { game.wait(seconds); }
    /// Frame by frame; false when the time runs out first.
    bool waitUntil(const std::function<bool()>& condition, double mostSeconds = 30);
    bool waitForInput() {
        return waitUntil([this] { return game.inputOn(); });
    }
    /// Until that scene runs and its fade has ended.
    bool waitForScene(const std::string& scene);

    Driver& game;

private:
    Vec2 finger_;
};

/// The last number in a name: 12 for "Phs3_Table_Objects12.png".
int numberIn(const SeenNode& node);

}  // namespace cinema

// The dispatcher: carries the one finger and the back key to the listening layers of the running scene.
#pragma once

#include <optional>

#include "engine/layer.h"

namespace cinema {

class Input {
public:
    /// The program-wide switch. While it is off, touches and keys are dropped, not queued.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// The switch is on, the game is not paused and no fade runs.
    bool delivering() const;

    // Points are on screen, in frame units. A second finger is ignored until the first has lifted.
    void fingerDown(Vec2 point);
    void fingerMoved(Vec2 point);
    void fingerUp(Vec2 point);
    /// Lifts the finger where it is, if it is down.
    void liftFinger();
    void keyReleased(KeyCode key);

private:
    void tellClaimants(void (Layer::*handler)(const Touch&));

    bool enabled_ = true;
    std::optional<Touch> finger_;
    std::vector<Weak<Layer>> claimants_;
};

Input& input();

}  // namespace cinema

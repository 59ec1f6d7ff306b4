#pragma once

#include <functional>

#include "helpers/stagecraft.h"

namespace cinema {

/// What becomes of an item under the finger. The step that picks the item up makes one, and the scene keeps it until
/// the item is delivered or let go.
struct Drag {
    /// Follows the finger. True when that has delivered the item, which ends the drag.
    std::function<bool(Vec2 finger)> move;
    /// The finger has lifted before a delivery.
    std::function<void()> release;
    /// A sound that loops for as long as the drag lasts. The scene stops it, however the drag ends.
    EffectId loop = 0;
};

/// Sends an item that was not delivered back to where it came from.
inline void sendHome(Node* item, Vec2 home) {
    playEffect("object go to its place.mp3");
    item->stopActions();
    item->run(moveTo(home, 0.2f));
}

}  // namespace cinema

// What the stations of the snack counter have in common. One station at a time fills the frame and takes the finger.
#pragma once

#include <optional>

#include "phases/common/drag.h"
#include "phases/common/guide_arrows.h"
#include "phases/common/phase.h"
#include "phases/snack_counter/queue.h"

namespace cinema::snack {

/// One bucket of popcorn and one drink. Each flavour is numbered from 1, and is 0 until it has been chosen.
struct Order {
    static constexpr int kPopcornPrice = 33;
    static constexpr int kDrinkPrice = 15;
    static constexpr int popcorn_Count = 1;
    static constexpr int drink_Count = 1;
    static constexpr int order_Items = popcorn_Count + drink_Count;
    static constexpr int bill_Total = kPopcornPrice * popcorn_Count + kDrinkPrice * drink_Count;

    int popcorn_Flavor = 0;
    int drink_Flavor = 0;
};

/// What outlasts the stations. The nodes belong to the scene.
struct Counter {
    GameLayer* scene = nullptr;  ///< Keeps the stations' timers too, so that leaving ends them all.
    ParticleSetup* particle_Layer = nullptr;
    HintAnimation* hint_Layer = nullptr;
    Node* vocal_Node = nullptr;  ///< Runs the spoken lines, so that they can outlast a station.
    GuideArrows* arrows = nullptr;
    Sprite* hand_Sprite = nullptr;

    Queue queue{};
    Order order{};
    int flying_Index = 0;  ///< The flying kernels take turns from one round to the next.
};

class Station : public Layer {
public:
    /// Tells the scene that the player has done their part. The station plays on until it is replaced.
    using Done = std::function<void()>;

    void fingerDown(Vec2 finger);
    void fingerMoved(Vec2 finger);
    void fingerUp();
    bool carrying() const { return drag_Item.has_value(); }

protected:
    /// What is carried hangs this far above the finger, where a child can see it.
    static constexpr Vec2 kAboveFinger{0, 70};

    Station(Counter& shared, std::string_view picture, Done whenDone);

    /// Presses what is under the finger, or picks it up.
    virtual std::optional<Drag> touch(Vec2 finger) = 0;

    Emitter* addFirework(Vec2 position) { return placeStopped(this, {"Phs7_SucessFirework.plist", position, 10}); }

    Counter& counter;
    const Done done;
    Sprite* const background;

private:
    std::optional<Drag> drag_Item;
};

/// Under the finger, and not on its way somewhere.
inline bool canTake(const Node* item, Vec2 finger) { return !item->busy() && item->box().contains(finger); }

/// The shadow of a bucket or a glass, given from the middle of its bottom edge.
Sprite* addShadow(Sprite* item, Vec2 offset);
using cinema::sendHome;
/// Also gives the item its shadow back as it lands.
void sendHome(Node* item, Node* shadow, Vec2 home);
/// The swish of something that goes by itself, beside the step that moves it.
Action withSwish(Action move);
/// Sets a firework off, with its jingle.
void celebrate(Emitter* firework, float delay);

}  // namespace cinema::snack

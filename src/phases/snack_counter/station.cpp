/*
 * Turns finger events into one drag at a time. touch() may give back a Drag, each move is fed to
 * it, and it ends either when its move returns true, meaning that it has arrived, or when the
 * finger lifts. Only the second way calls release, so a release can take for granted that the item
 * has not arrived.
 */
#include "phases/snack_counter/station.h"

namespace cinema::snack {

Station::Station(Counter& shared, std::string_view picture, Done whenDone)
    : counter(shared), done(std::move(whenDone)), background(place(this, {picture, kFrameCentre})) {}

void Station::fingerDown(Vec2 finger) { drag_Item = touch(finger); }

void Station::fingerMoved(Vec2 finger) {
    if (drag_Item && drag_Item->move(finger)) drag_Item.reset();
}

void Station::fingerUp() {
    if (drag_Item) drag_Item->release();
    drag_Item.reset();
}

Sprite* addShadow(Sprite* item, Vec2 offset) {
    return place(item,
                 {"Phs7_Popcorn_Machine_Popcorn_Bucket_Shadow.png", Vec2{item->size().width / 2, 0} + offset, -1});
}

void sendHome(Node* item, Node* shadow, Vec2 home) {
    sendHome(item, home);
    shadow->run(wait(0.2f), appear());
}

Action withSwish(Action move) { return together(std::move(move), SoundAction("object go to its place.mp3", 0.3f)); }

void celebrate(Emitter* firework, float delay) {
    firework->run(wait(delay), together(ParticleReset(firework, 1), SoundAction("Phs7 Sparkle.mp3", 1.38f)));
}

}  // namespace cinema::snack

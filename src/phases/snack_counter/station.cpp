#include "phases/snack_counter/station.h"

namespace cinema::snack {

Station::Station(Counter& shared, std::string_view background, Done whenDone)
    : counter(shared), done(std::move(whenDone)) {
    place(this, {background, kFrameCentre});
}

void Station::fingerDown(Vec2 finger) { drag_ = touch(finger); }

void Station::fingerMoved(Vec2 finger) {
    if (drag_ && drag_->move(finger)) drag_.reset();
}

void Station::fingerUp() {
    if (drag_) drag_->release();
    drag_.reset();
}

Emitter* Station::addStopped(const Placement& placement) {
    auto* emitter = place<Emitter>(this, placement);
    emitter->stop();
    return emitter;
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

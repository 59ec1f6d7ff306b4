#pragma once

#include <random>

#include "players/jobs.h"

namespace cinema {

/// A small child: taps, mashes, drags things about, lets go at the worst moment, presses back and switches away.
class Child {
public:
    Child(Player& player, std::uint32_t seed) : player_(player), whims_(seed) {}

    /// Plays at random, and ends with the finger up.
    void romp(double seconds);
    /// Does the job properly for a while, and breaks off wherever that is, perhaps with something in the hand.
    void playAlong(const JobPlayer& job, double seconds);

    bool oneIn(int times) { return whims_() % times == 0; }
    /// Up to that many seconds, and more often than not only a fraction of them.
    double aWhile(double most) { return between(0, oneIn(3) ? most : most / 8); }

private:
    double between(double low, double high) { return low + (high - low) * static_cast<double>(whims_()) / 0x1p32; }
    Vec2 somewhereIn(const Rect& box);
    Vec2 aim();

    void mash();
    void dragAbout();
    void dawdle();
    void meddle();

    Player& player_;
    std::mt19937 whims_;
};

}  // namespace cinema

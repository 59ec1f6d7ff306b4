// The people in the hall: thirteen spectators in their seats, and the usher in the aisle.
#pragma once

#include "phases/flashlight/noises.h"

namespace cinema::flashlight {

class Spectator final : public Skeleton {
public:
    static constexpr int kCount = 13;
    struct Role;

    explicit Spectator(int number);
    /// Adds the spectator to the hall, over the chairs of the right row.
    static Spectator* seat(Node* hall, int number);

    /// Fidgets, unless busy.
    void idle();
    /// Acts the noise out and calls `sound` in time with it, until the actions are stopped.
    void disturb(const Noise& noise, std::function<void()> sound);
    /// Plays one animation after a while, and is busy until it has ended.
    void react(const char* animation, float delay);

private:
    Action turnOf(const char* animation);

    const Role& role_;
};

class Usher final : public Skeleton {
public:
    Usher();

    /// Peers into the rows, unless busy.
    void idle();
    /// Puts a finger to her lips. Gives the seconds until she has finished, from which all that follows is timed.
    float shush(NoiseType noise);

private:
    Sprite* usher_Shadow = nullptr;
};

}  // namespace cinema::flashlight

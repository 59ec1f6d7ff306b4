#pragma once

#include "engine/skeleton.h"

namespace cinema {

/// One of the five people who come to the ticket counter, the lost-and-found desk and the snack counter.
class Customer : public Skeleton {
public:
    static constexpr int kCount = 5;
    static constexpr int kMan = 1;

    /// `id` runs from 1 to `kCount`. The customer starts with one "Idle".
    explicit Customer(int id);

    /// The man has animations and lines of his own; the four women share theirs.
    bool isMan() const { return id_ == kMan; }

    /// Unless busy, looks about at random and blinks, and is busy for as long as that takes.
    void idle();
    /// Drops whatever the customer was doing, walking included.
    void interrupt();
    /// Interrupts, plays the animation, and is busy for as long as that takes.
    void perform(std::string_view animation);

private:
    int id_;
};

}  // namespace cinema

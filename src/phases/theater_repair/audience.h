// The people of the theater: the security girl who keeps the child company, and the guests who wait for the show.
#pragma once

#include "helpers/stagecraft.h"

namespace cinema::theater_repair {

class SecurityGirl final : public Skeleton {
public:
    /// She starts off screen, on the left.
    SecurityGirl();

    /// Walks in once the tape is gone, and says what is to be done.
    void introduce();
    /// Walks in anew after a repair: with thanks the first time that she finds the seat mended, or else with a jump.
    void greet(bool seatMended);

    static const char* pickGlance();
    void gesture(const char* animation);
    /// Urges the child back to work, until `hush` is called.
    void nag();
    void hush() const { stopEffect(vocal_Id); }

private:
    bool seat_Thanks_Done = false;
    EffectId vocal_Id = 0;
};

class Guest final : public Skeleton {
public:
    struct Role;
    static constexpr int kCount = 3;

    /// `number` runs from 1 to `kCount`. A guest waits high above the seat, out of sight.
    explicit Guest(int number);

    /// Unless busy, looks about at random. A happy look comes with a happy word once the theater is ready.
    void idle(bool theaterReady);
    /// Appears in the seat after 3 s, and cheers from 4.5 s on.
    void watchShow();

private:
    const Role& role_;
    const Vec2 seat_;
};

}  // namespace cinema::theater_repair

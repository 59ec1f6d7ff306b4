/*
 * Animates the security girl and the seated guests of the theatre. The girl walks in from the
 * wings to speak, give thanks or jump, while a guest waits 1000 above the seat until watchShow
 * puts them in it. What sets one guest apart comes from kRoles, looked up by a number from 1.
 * Passing gestures go through gestureThenIdle, which is given the resting animation to return to.
 */
#include "phases/theater_repair/audience.h"

#include "phases/common/dark_copy.h"
#include "phases/common/idling.h"

namespace cinema::theater_repair {

// What differs from guest to guest. The third has no glasses slot, so that pointer stays null and
// the constructor skips HideSlot.
struct Guest::Role {
    const char* skeleton;
    float scale;
    const char* blink;
    std::array<const char*, 5> glances;
    const char* cheer;
    const char* glasses = nullptr;  ///< The slot of 3D glasses that this show does not need.
    const char* happyLine = "";
    float happySeconds = 0;
};

namespace {

constexpr Vec2 girl_Home{160, 25};
constexpr Vec2 kWings = girl_Home - Vec2{800, 0};

constexpr Numbered<Vec2, Guest::kCount> guest_Seats{{{{360, 90}, {505, 130}, {688, -105}}}};

// Counts from 0, so it means the fourth entry, which has to stay the happy one in both arrays
// below: idle() goes by this index, not by the name. The look to the right is listed twice and so
// is drawn more often than the others.
constexpr int kHappyGlance = 3;
constexpr std::array kGlances{"Down", "Left", "Right", "Idle_Happy_EB", "Right"};
constexpr std::array kMomGlances{"Idle_Down", "Idle_Left", "Idle_Right", "Happy_Eb", "Idle_Right"};
// clang-format off
constexpr Numbered<Guest::Role, Guest::kCount> kRoles{{{
    {"Men_Sitting_Character", 0.8f, "Idle_EB", kGlances, "Happy",
     "das glasss", "Men_Character_Sitting_happy.mp3", 1.59f},
    {"Sitting_girl", 0.4f, "Idle_EB", kGlances, "Happy",
     "Dirt-copy_0000_Goggles", "Sitting_girl_happy.mp3", 2.06f},
    {"Mom_Sitting_Charactor", 0.8f, "Idle_Eb", kMomGlances, "Idle_Happy"},
}}};
// clang-format on

}  // namespace

SecurityGirl::SecurityGirl() : Skeleton("Theater_Girl") {
    arrange(*this, kWings, {-0.7f, 0.7f});
    place(this, {"Phs6_Dustbin_Shadow.png", {-35, -10}, -1, 2.5f});
    setAnimation("Idle_EB");
}

void SecurityGirl::introduce() {
    stopActions();
    clearTracks();
    // The last wait is as long as the speech, so the run ends together with it.
    run(wait(1), moveTo(girl_Home, 0.5f), SetAnimation(this, "Speech_3"), wait(GetAnimationDuration(this, "Speech_3")));
}

void SecurityGirl::greet(bool seatMended) {
    setPosition(kWings);
    // While the seat is broken, && stops before the exchange and the flag is not used up. So
    // greet(false) jumps, the first greet(true) gives thanks, and each later one jumps again.
    const bool thanks = seatMended && !std::exchange(seat_Thanks_Done, true);
    run(moveTo(girl_Home, 1),
        thanks ? sequence(SetAnimation(this, "After_Fix_Seat"), SoundAction("after_fix_seat.mp3", 2.71f))
               : sequence(SetAnimation(this, "Jump"), SoundAction("Girl_Theater_jump.mp3", 1.22f)));
}

const char* SecurityGirl::pickGlance() { return pickOne(std::array{"Idle_Down", "Idle_Right", "Idle_Left", "Happy"}); }

void SecurityGirl::gesture(const char* animation) { gestureThenIdle(this, animation, "Idle_EB"); }

void SecurityGirl::nag() {
    vocal_Id = playEffect("Let's get back to the work.mp3");
    gesture(pickOne(std::array{"Speech_2", "Speech_3"}));
}

Guest::Guest(int number) : Skeleton(kRoles[number].skeleton), role_(kRoles[number]), seat_(guest_Seats[number]) {
    arrange(*this, seat_ + Vec2{0, 1000}, role_.scale);
    setAnimation(role_.blink, true);
    if (role_.glasses) HideSlot(this, role_.glasses);
    addDarkCopy(this, role_.skeleton);
}

void Guest::idle(bool theaterReady) {
    // A guest in the middle of something is left alone, and simply misses this turn.
    if (busy()) return;
    const int glance = randomBelow(static_cast<int>(role_.glances.size()));
    if (glance == kHappyGlance && theaterReady) playEffect(role_.happyLine);
    gestureThenIdle(this, role_.glances.at(glance), role_.blink);
}

void Guest::watchShow() {
    // The guest is in the seat after 3 s and starts to cheer at 4.5 s, along with the happy line.
    run(wait(3), placeAt(seat_), wait(1.5f), SetAnimation(this, role_.cheer, true),
        SoundAction(role_.happyLine, role_.happySeconds), wait(2));
}

}  // namespace cinema::theater_repair

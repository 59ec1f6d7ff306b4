/*
 * Brings the people in the hall to life from tables: a role gives each spectator a seat, a set of
 * habits and the slots to hide, and the methods turn these into queued clips and timed actions.
 * Running actions are what make somebody busy, and idle() leaves busy people alone, so a noise, a
 * reaction or a shush is not broken by the regular fidgeting. disturb() and shush() first stop
 * what was running, while react() does not.
 */
#include "phases/flashlight/audience.h"

#include "phases/common/dark_copy.h"
#include "phases/common/idling.h"

namespace cinema::flashlight {
namespace {

/// How somebody passes the time: one of the gestures, then a rest with a blink in it.
struct Habits {
    std::vector<const char*> gestures;
    const char* blink;
    const char* rest = "Idle";

    /// A single gesture is no choice, and takes nothing from the game's chance.
    const char* pickGesture() const { return gestures.size() == 1 ? gestures.front() : pickOne(gestures); }
};

// "Right" is listed twice and so has two chances in the draw.
const Habits kBoyGlances{{"Down", "Left", "Right", "Idle_Happy_EB", "Right"}, "Idle_EB"};
const Habits kTeenGlances{{"Down", "Left", "Right", "Happy_EB", "Right"}, "Idle_EB"};
const Habits kGirlGlances{{"Idle_Down", "Idle_Left", "Idle_Right", "Happy_Eb"}, "Idle_Eb"};
const Habits kOtherGirlGlances{{"Idle_Down", "Idle_Left", "Idle_Right", "Happy_EB"}, "Idle_EB"};
const Habits kChildMunches{{"Popcorn_Happy"}, "Popcorn_Idle_EB", "Popcorn_Idle"};
const Habits kManMunches{{"Popcorn_Popcorn", "Popcorn_Happy"}, "Popcorn_Idle_EB", "Popcorn_Idle"};
const Habits kBoySips{{"Drinking", "Drinking_Happy"}, "Drinking_Idle_EB", "Drinking_Idle"};
const Habits kMomSips{{"Drink_Drink", "Drink_Happy"}, "Drink_Idle_EB", "Drink_Idle"};
const Habits kManGlances{{"Popcorn_Down", "Popcorn_Left", "Popcorn_Right", "Popcorn_Happy_Eb", "Popcorn_Right"},
                         "Popcorn_Idle_Eb",
                         "Popcorn_Idle"};

struct Shush {
    const char* sound;
    float seconds;
    // Covers the 0.6 s pause in shush() and the sound after it: 0.6 + 1.02 = 1.62 for the short
    // one, 0.6 + 2.45 = 3.05 for the long one. A new recording or pause needs new values here.
    float reactionTime;  ///< From the find until she has finished.
};
constexpr Shush kShortShush{"shhh.mp3", 1.02f, 1.62f};
constexpr Shush kQuietPlease{"be quite.mp3", 1.33f, 1.96f};
constexpr Shush kLongShush{"Shhh,Be Quite.mp3", 2.45f, 3.05f};

}  // namespace

struct Spectator::Role {
    Placement seat;  ///< Its z is the row of chairs.
    // A reference, since several spectators share one set; the sets above live as long as the
    // program.
    const Habits& habits;
    std::vector<std::string_view> hiddenSlots = {};
    const char* opening = nullptr;  ///< Loops until the first gesture.
};

namespace {

// The place in this list is the spectator's number, counted from 1, by which the noises refer to
// them too. A negative x scale mirrors the figure, so {-0.4f, 0.4f} is the size 0.4 facing the
// other way.
const Numbered<Spectator::Role, Spectator::kCount> kRoles{{{
    {{"Theater_Boy_1", {73, 373}, 2, 0.5f}, kBoyGlances},
    {{"Theater_Boy_2", {540, 376}, 2, {-0.4f, 0.4f}}, kChildMunches},
    {{"Theater_Girl_1", {201, 312}, 3, 0.38f}, kGirlGlances},
    {{"Theater_Girl_2", {120, 210}, 4, 0.4f}, kChildMunches},
    {{"Theater_Girl_3", {412, 175}, 4, 0.5f}, kGirlGlances},
    {{"Theater_Girl_4", {732, 194}, 4, 0.5f}, kTeenGlances},
    {{"Theater_Boy_3", {676, 326}, 3, 0.4f}, kBoySips},
    {{"Theater_Girl_6", {486, 298}, 3, 0.4f}, kOtherGirlGlances},
    {{"Theater_Girl_7", {277, 189}, 4, 0.4f}, kGirlGlances},
    {{"Theater_Sitting_Girl_1", {365, 53}, 5, 0.5f}, kOtherGirlGlances, {"Dirt-copy_0000_Goggles"}, "Drink"},
    {{"Theater_Sitting_Men1", {278, 316}, 2, {-0.83f, 0.83f}}, kManMunches, {"das glasss", "Popcorn"}},
    {{"Theater_Sitting_Mom", {228, -180}, 5, {-0.8f, 0.8f}}, kMomSips},
    {{"Theater_Sitting_Men2", {509, 6}, 5, {-0.85f, 0.85f}}, kManGlances, {"das glasss"}},
}}};

}  // namespace

Spectator::Spectator(int number) : Skeleton(std::string(kRoles[number].seat.file)), role_(kRoles[number]) {
    arrange(*this, role_.seat.position, role_.seat.scale);
    addDarkCopy(this, role_.seat.file);  // of the whole figure, the props put away below included
    for (const std::string_view slot : role_.hiddenSlots) HideSlot(this, slot);
    if (role_.opening) setAnimation(role_.opening, true);
}

Spectator* Spectator::seat(Node* hall, int number) { return hall->add<Spectator>(kRoles[number].seat.z, number); }

void Spectator::idle() {
    if (!busy()) gestureThenIdle(this, role_.habits.pickGesture(), role_.habits.blink, role_.habits.rest);
}

// Queues the clip and then waits for its length, so that turns put in a sequence follow each other
// without overlap.
Action Spectator::turnOf(const char* animation) {
    return sequence(AddAnimation(this, animation), wait(GetAnimationDuration(this, animation)));
}

// Two endless loops run side by side, one for the acting and one for the sound, and they keep the
// spectator busy until stopActions(). With a clip of 2 s, a breather of 0.5 s and two turns per
// sound, the sound is called at 0, 5 and 10 s.
void Spectator::disturb(const Noise& noise, std::function<void()> sound) {
    stopActions();
    clearTracks();
    const Action turn = sequence(turnOf(noise.animation), wait(noise.breather));
    run(noise.aside ? forever(turn, turnOf(noise.aside), turn) : forever(turn));
    const float turnSeconds = GetAnimationDuration(this, noise.animation) + noise.breather;
    run(forever(call(std::move(sound)), wait(turnSeconds * static_cast<float>(noise.turnsPerSound))));
}

// The delay counts as busy time too, which keeps idle() from starting a gesture just before the
// reaction. Loops from disturb() go on unless they are stopped first.
void Spectator::react(const char* animation, float delay) {
    run(wait(delay), SetAnimation(this, animation), wait(GetAnimationDuration(this, animation)));
}

Usher::Usher() : Skeleton("Theater_Girl") {
    arrange(*this, {885, 120}, 0.6f);
    usher_Shadow = place(this, {"Phs6_Dustbin_Shadow.png", {-35, -10}, -1, 2.5f});
}

void Usher::idle() {
    if (busy()) return;
    clearTracks();
    addAnimation("Searching");
    addAnimation("Idle");
    // Waits for both clips together, so the next search starts only after the rest.
    run(wait(GetAnimationDuration(this, "Searching") + GetAnimationDuration(this, "Idle")));
}

float Usher::shush(NoiseType noise) {
    const Shush& words = noise == kGirlSlurps ? kShortShush : randomOdd() ? kQuietPlease : kLongShush;
    // Drops the wait left by idle(); the new sequence makes her busy again at once.
    stopActions();
    run(wait(0.6f), SetAnimation(this, "Keep Puiet"), SoundAction(words.sound, words.seconds));
    return words.reactionTime;
}

}  // namespace cinema::flashlight

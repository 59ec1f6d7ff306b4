/*
 * Plays a customer's clips and runs a wait of the same length beside them, so that busy() holds
 * until the clips are over and idle() does not cut in on them.
 */
#include "phases/common/customer.h"

#include "engine/random.h"
#include "helpers/numbered.h"
#include "helpers/skeletons.h"
#include "phases/common/idling.h"

namespace cinema {
namespace {

constexpr Numbered<const char*, Customer::kCount> kSkeletons{"Men Character", "Mom_1", "Mom_2", "Mom_Girl 3_Character",
                                                             "Girl 4_Character"};
constexpr std::array kManGlances{"Down", "Left", "Right", "Idle_Happy_EB"};
// Both lists need the same length: the choice between them in idle() compiles only if the two
// arrays have one type.
constexpr std::array kWomanGlances{"Idle_Down", "Idle_Left", "Idle_Right", "Happy_Eb"};

}  // namespace

Customer::Customer(int id) : Skeleton(kSkeletons[id]), id_(id) { setAnimation("Idle"); }

void Customer::idle() {
    if (!busy()) gestureThenIdle(this, pickOne(isMan() ? kManGlances : kWomanGlances), isMan() ? "Idle_EB" : "Idle_Eb");
}

void Customer::interrupt() {
    stopActions();
    clearTracks();
}

void Customer::perform(std::string_view animation) {
    interrupt();
    addAnimation(animation);
    run(wait(GetAnimationDuration(this, animation)));
}

}  // namespace cinema

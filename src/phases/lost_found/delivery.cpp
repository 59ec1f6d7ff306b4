// What the player does: opens the door, asks for a hint, and carries objects to the customer.
#include <utility>

#include "phases/lost_found/lost_found_view.h"

namespace cinema {
namespace {

// Heights on the screen. The finger must be above this one to open the door, and above
// kCustomerAboveDesk to hand something over, so touches low over the desk do neither.
constexpr float kDoorAboveDesk = 400;
constexpr float kCustomerAboveDesk = 300;
constexpr Vec2 kAboveFinger{0, 80};
constexpr int kCarriedZ = 10;
constexpr int kDeliveries = 10;

}  // namespace

bool Phase3_Lost_Found_View::onTouchesBegan(const Touch& touch) {
    touch_Point = toLocal(touch);
    // Tried in this order until one accepts the touch. The door comes before the objects, so a
    // touch that opens it picks nothing up.
    pressMenu(kButtonScale) || openDoor() || pressHint() || pickObject();
    return true;
}

void Phase3_Lost_Found_View::onTouchesMoved(const Touch& touch) {
    touch_Point = toLocal(touch);
    if (drag_Object != kNone) carryObject();
    // Read after carryObject, which sets drag_Object to kNone when it delivers. The buttons then
    // come back at once.
    setButtonsVisible(drag_Object == kNone);
}

void Phase3_Lost_Found_View::onTouchesEnded(const Touch& touch) {
    touch_Point = toLocal(touch);
    show_All_Button();
    // A delivered object has already cleared drag_Object, so lifting the finger does not send it
    // home.
    const int n = std::exchange(drag_Object, kNone);
    if (n == kNone) return;
    playEffect("object go to its place.mp3");
    table_Object[n]->setPicture(restingPicture(n));
    // The old depth returns only after the flight, which keeps the object above the others on its
    // way.
    table_Object[n]->run(moveTo(home_Spots[n], 0.2f), ZorderLocal(saved_Zorder[n]));
}

bool Phase3_Lost_Found_View::openDoor() {
    // The tag lets the door open once.
    if (!touches(door_Sprite) || touch_Point.y <= kDoorAboveDesk || door_Sprite->tag() != kDoorClosed) return false;
    TapSound();
    playEffect("Door open.mp3");
    hint_Layer->HideHint();
    door_Sprite->setTag(kDoorOpen);
    door_Sprite->setPicture("Phs3_Door_Open.png");
    comingToAsk = true;
    // The hint has to follow stepUpAndAsk, whose last step makes the first request. Before that
    // there is no requested object to show.
    customer()->run(stepUpAndAsk(), call(this, &Phase3_Lost_Found_View::show_Object_Hint));
    return true;
}

bool Phase3_Lost_Found_View::pressHint() {
    // The bubble grows from 0 to 1, so a hint is refused while it is still opening or has shrunk.
    // The wobble in turnDown goes between 1 and 1.1 and still counts as open.
    const bool bubbleOpen = object_Popup->scale().x >= 1;
    if (!touches(hint_Button) || hint_Button->tag() == kBusy || !bubbleOpen || hint_Ghost->busy()) return false;
    TapSound();
    show_Object_Hint();
    hint_Button->setTag(kBusy);
    hint_Button->run(rotateTo(-5, 0.2f), rotateTo(10, 0.4f), rotateTo(0, 0.2f), TagChange(kReady));
    return true;
}

bool Phase3_Lost_Found_View::pickObject() {
    const auto picked =
        std::ranges::find_if(table_Object, [this](Sprite* object) { return touches(object) && !object->busy(); });
    if (picked == table_Object.end()) return false;
    hint_Ghost->stopActions();
    // A ghost stopped in mid-flight would stay hanging there, so it is moved away.
    hint_Ghost->setPosition(kParked);
    TapSound();
    // buildObjects gave each sprite its own number as tag, which leads back to its place in the
    // numbered tables.
    drag_Object = (*picked)->tag();
    table_Object[drag_Object]->setZ(kCarriedZ);
    table_Object[drag_Object]->setPicture(liftedPicture(drag_Object));
    wrong_Said = false;
    return true;
}

// Nothing has to be dropped: as soon as the finger is high enough and over the customer, the
// object is delivered or turned down, in the middle of the drag.
void Phase3_Lost_Found_View::carryObject() {
    table_Object[drag_Object]->setPosition(touch_Point + kAboveFinger);
    if (touch_Point.y <= kCustomerAboveDesk || !touches(customer())) return;
    if (drag_Object == requestedObject()) {
        deliver();
    } else {
        turnDown();
    }
}

void Phase3_Lost_Found_View::show_Object_Hint() {
    const int n = requestedObject();
    if (n == kNone) return;
    const Vec2 from = table_Object[n]->position();
    hint_Ghost->setPosition(from);
    hint_Ghost->setOpacity(0);
    hint_Ghost->setPicture(liftedPicture(n));
    // Each of the two flights starts from the object's place, since the ghost is put back there
    // while faded out.
    hint_Ghost->run(repeat(2, together(jumpTo({927, 484}, 150, 1), fadeIn(0.1f)), fadeOut(0.1f), placeAt(from)));
}

// Touches stay off from here until char_Come_Action.
void Phase3_Lost_Found_View::deliver() {
    using Self = Phase3_Lost_Found_View;
    playEffect("object give to customer.mp3");
    Touch_Disable();
    thank();
    object_Popup->stopActions();
    // The customer leaves after 0.8 + 0.5 = 1.3 seconds. The progress rises after 0.5, so it is up
    // to date when char_Come_Action asks whether it is full.
    table_Object[drag_Object]->run(together(jumpTo({927, 460}, 100, 0.5f), growTo(0, 0.8f)), wait(0.5f),
                                   call(this, &Self::char_Go_Action));
    particle_Layer->ResetParticle(Burst::ToolComplete, {917, 460}, 0.3f);
    request_Picture->run(wait(0.5f), call(this, &Self::increase_Progress),
                         together(rotateBy(360, 0.5f), growTo(0, 0.5f), ParticleReset(done_Particles, 0.5f)),
                         call(this, &Self::popup_Go_Action));
    // Cleared last, because the lines above still need the number.
    drag_Object = kNone;
}

void Phase3_Lost_Found_View::turnDown() {
    // Moves keep coming while the finger rests on the customer. The wobble and its wait keep the
    // bubble busy for 0.8 + 1.2 = 2 seconds, which spaces out the refusals.
    if (object_Popup->busy() || comingToAsk) return;
    // The words are spoken once in a drag, while the sound and the sad face below come with each
    // refusal.
    if (!std::exchange(wrong_Said, true)) playEffect("That's Wrong.mp3");
    object_Popup->run(repeat(2, growTo(1.1f, 0.2f), growTo(1, 0.2f)), wait(1.2f));
    playEffect(formatted("wrong tap (%d).mp3", randomBetween(1, 4)));
    customer()->perform(randomOdd() ? "Sad" : "Sad_Eb");
}

void Phase3_Lost_Found_View::increase_Progress() {
    // A whole-number division: ten deliveries of 10 make 100. A count that does not divide 100
    // would fall short, as 3 would with 33 each, 99 in all.
    progress_Bg->rise(100 / kDeliveries);
    // The display waits at a height of 830, comes down to 730 to be seen, and goes back up.
    progress_Bg->run(moveBy({0, -100}, 0.2f), wait(1.3f), moveBy({0, 100}, 0.2f));
    if (progress_Bg->full()) celebrateAndLeave();
}

}  // namespace cinema

// A customer comes to the door, steps up to the counter, asks for something, gives thanks for it, and makes way.
#include "phases/lost_found/lost_found_view.h"

namespace cinema {
namespace {

/// Just behind the door.
constexpr Numbered<Vec2, Customer::kCount> customer_Spots{{{{922, 176}, {897, 78}, {913, 66}, {896, -10}, {896, -10}}}};
// Added to a customer's own spot behind the door: 50 to the left and 30 down.
constexpr Vec2 kStepUp{-50, -30};
// The door stands at 1, so 0 hides a customer behind it and kBeforeDoor puts the customer in
// front, still below the table's 3.
constexpr int kBehindDoor = 0;
constexpr int kBeforeDoor = 2;

constexpr std::array kManRequests{"can you help me find what i lost.mp3", "hey can you help me.mp3",
                                  "I lost my thing,Can you help me out.mp3"};
constexpr std::array kWomanRequests{"I am looking for something.mp3", "I am getting late for my movie.mp3",
                                    "Can you help me.mp3", "Too many lost objects over here.mp3"};
constexpr std::array kThanks{"Thank you for your help.mp3", "Thank you so much.mp3", "Well done you did it.mp3",
                             "Good Job.mp3", "Perfect.mp3"};

// Wide pictures are shrunk unless they are flat, and narrow ones are enlarged. A picture of 150 by
// 60 keeps scale 1, one of 150 by 90 gets 0.65, one 80 wide gets 0.75 and one 50 wide gets 1.2.
float scaleInBubble(Size picture) {
    if (picture.width > 110) return picture.height < 70 ? 1 : 0.65f;
    return picture.width > 60 && picture.width < 110 ? 0.75f : 1.2f;
}

}  // namespace

void Phase3_Lost_Found_View::setCharacter() {
    for (int id = 1; id <= Customer::kCount; ++id) {
        customer_Skeleton[id] = add<Customer>(kBehindDoor, id);
        // All customers are made at once and wait 10000 to the right of their spots, until
        // current_Customer selects one and walkToDoor brings it in. Those other than the man are
        // mirrored by the negative x scale.
        arrange(*customer_Skeleton[id], customer_Spots[id] + Vec2{10000, 0},
                id == Customer::kMan ? Scale{0.5f} : Scale{-0.75f, 0.75f});
    }
}

Action Phase3_Lost_Found_View::walkToDoor() const { return moveTo(customer_Spots[current_Customer], 0.5f); }

void Phase3_Lost_Found_View::char_Come_Action() {
    // Ends the lock that deliver put on the touches. It comes before the test below, so touches
    // return even when no further customer does.
    Touch_Enable();
    if (progress_Bg->full()) return;
    // This has to precede walkToDoor and stepUpAndAsk, which read the customer's spot as they
    // build their actions. The same customer may come twice in a row.
    current_Customer = randomBetween(1, Customer::kCount);
    comingToAsk = true;
    customer()->run(walkToDoor(), stepUpAndAsk());
}

// The request comes last in the sequence, so the bubble does not open before the customer has
// reached the counter.
Action Phase3_Lost_Found_View::stepUpAndAsk() {
    return sequence(moveTo(customer_Spots[current_Customer] + kStepUp, 0.3f), ZorderLocal(kBeforeDoor),
                    call(this, &Phase3_Lost_Found_View::popup_Object));
}

void Phase3_Lost_Found_View::popup_Object() {
    comingToAsk = false;
    customer()->perform(customer()->isMan() ? "Without_Tap" : "Speech_Ticket_Window");
    // The two lists differ in length and therefore in type, so each needs its own pickOne.
    playEffect(customer()->isMan() ? pickOne(kManRequests) : pickOne(kWomanRequests));

    // The cursor moves first, because requestedObject looks one place behind it. The first request
    // turns 0 into 1 and reads object_Order[0].
    ++object_Cursor;
    request_Picture->setPicture(restingPicture(requestedObject()));
    // The scale depends on the size of the new picture, so the picture has to be set first.
    request_Picture->setScale(scaleInBubble(request_Picture->size()));
    object_Popup->run(wait(0.2f), together(growTo(1, 0.3f), SoundAction("Thinking pop up.mp3", 0.45f)));
}

void Phase3_Lost_Found_View::popup_Go_Action() { object_Popup->run(growTo(0, 0.2f)); }

void Phase3_Lost_Found_View::thank() {
    if (customer()->isMan()) {
        playEffect("Men_Character_happy.mp3");
        customer()->perform("Happy");
        playEffect("thank you Male.mp3");
    } else {
        appreciation_Vocal();
        playEffect("Mom_1_laugh_ticket_window.mp3");
        customer()->perform("Laugh_Ticket_Window");
    }
}

void Phase3_Lost_Found_View::appreciation_Vocal() { playEffect(pickOne(kThanks)); }

// The customer steps back to the door, drops behind it, and slides 200 to the right before being
// placed farther out. The next one is chosen only at the end, so customer() means the leaving one
// until then.
void Phase3_Lost_Found_View::char_Go_Action() {
    const Vec2 door = customer_Spots[current_Customer];
    customer()->run(moveTo(door, 0.2f), ZorderLocal(kBehindDoor), moveTo(door + Vec2{200, 0}, 0.3f),
                    placeAt(door + Vec2{800, 0}), call(this, &Phase3_Lost_Found_View::char_Come_Action));
}

}  // namespace cinema

// The queue: customers walk up one after another, greet, think of their ticket, and thank the player for it.
#include "phases/ticket_counter/ticket_view.h"

namespace cinema {
namespace {

constexpr Numbered<Vec2, Customer::kCount> park_Spot{{{{-612, 80}, {-612, 44}, {-612, 44}, {-612, -21}, {-612, -21}}}};
/// The height at which each stands, so that all show about as much above the desk.
constexpr Numbered<int, Customer::kCount> kStandingHeight{170, 44, 44, -21, -21};
constexpr int kWaitingX = 112;
constexpr int kCounterX = 512;

struct Line {
    const char* file;
    float seconds;
};
constexpr std::array kManGreetings{Line{"wow i am ready for some great movie action.mp3", 3.2f},
                                   Line{"i am ready to enjoy the movie.mp3", 2.19f}};
constexpr std::array kWomanGreetings{
    Line{"Are you ready for the movie.mp3", 1.73f}, Line{"Are you excited for the movie.mp3", 1.8f},
    Line{"Hope you decided the movie.mp3", 2.09f}, Line{"Which movie,you want to watch.mp3", 2.16f}};

Action laugh(Customer* woman) { return sequence(AddAnimation(woman, "Laugh"), SoundAction("Mom_1_laugh.mp3", 2.06f)); }

// The wait holds the sequence for the length of the animation, so that whatever is chained after
// it starts when the acting is over.
Action actOut(Customer* customer, const char* animation) {
    return sequence(AddAnimation(customer, animation), wait(GetAnimationDuration(customer, animation)));
}

// It never ends, so it has to come last in a run.
Action breathe() { return forever(growTo(0.9f, 0.5f), growTo(1, 0.5f)); }

}  // namespace

void Phase2_Ticket_View::Start_Vocal() { playEffect("It's time to buy the tickets.mp3"); }

void Phase2_Ticket_View::setCharacter() {
    for (int id = 1; id <= Customer::kCount; ++id) {
        customer_Skeleton[id] = add<Customer>(0, id);
        // The negative x scale mirrors everyone but the man.
        arrange(*customer_Skeleton[id], park_Spot[id], id == Customer::kMan ? Scale{0.5f} : Scale{-0.78f, 0.78f});
    }
    char_Come_Action();
}

// Brings the next customer to the counter and sends the one after to the waiting place. On return
// customer_Index already points past the customer being served.
void Phase2_Ticket_View::char_Come_Action() {
    if (customer_Index >= Customer::kCount) {
        // With five customers, the calls at index 0 to 4 each bring one and leave the index at 5
        // after the last. The next call sets it to 6, which tells "queue used up" from "last one
        // at the counter".
        customer_Index = Customer::kCount + 1;
        return;
    }
    const int id = customer_Order[customer_Index];
    Customer* customer = customer_Skeleton[id];
    counter_Spot = {kCounterX, kStandingHeight[id]};
    // Nobody has called the first customer forward yet, so it is put straight at the waiting
    // place. The later ones were sent there during the previous call.
    if (customer_Index == 0) customer->setPosition({kWaitingX, counter_Spot.y});
    // The 2 s walk to the waiting place may still be running and would compete with the walk to
    // the counter.
    customer->stopActions();
    customer->run(moveTo(counter_Spot, 1));
    if (!first_Customer) greet(customer);

    if (++customer_Index < Customer::kCount) {
        const int next = customer_Order[customer_Index];
        wait_Spot = {kWaitingX, kStandingHeight[next]};
        customer_Skeleton[next]->run(moveTo(wait_Spot, 2));
    }
    showWishes();
}

void Phase2_Ticket_View::greet(Customer* customer) {
    customer->clearTracks();
    // The first second is the walk to the counter; acting and voice both start after it.
    customer->run(wait(1), customer->isMan() ? actOut(customer, "Lipsing") : laugh(customer));
    const Line line = customer->isMan() ? pickOne(kManGreetings) : pickOne(kWomanGreetings);
    voice_Node->run(wait(1), SoundAction(line.file, line.seconds));
}

void Phase2_Ticket_View::showWishes() {
    for (const Group group : kGroups) {
        const int wish = first_Customer ? 1 : randomBetween(1, kLooks[group].choices);
        wish_Item[group]->setPicture(formatted(kLooks[group].inBubble, wish));
        // The tag is the wish itself as far as judge() is concerned; the picture only shows it.
        wish_Item[group]->setTag(wish);
        wish_Item[group]->setScale(1);
        wish_Item[group]->run(wait(1.7f), breathe());
    }
    // Forgets the previous customer's results, which would otherwise count for this one.
    item_Matched = {};
    // The bubble opens from 1.2 to 1.6 s, after the 1 s walk, and the wishes inside start to
    // breathe at 1.7 s.
    thought_Bubble->run(wait(1.2f), together(growTo(1, 0.4f), SoundAction("Thinking pop up.mp3", 0.4f)), breathe());
}

void Phase2_Ticket_View::char_Random_Anim() {
    for (Customer* customer : customer_Skeleton) customer->idle();
}

void Phase2_Ticket_View::thankAndLeave(Customer* customer) {
    customer->interrupt();
    // The walk off runs alongside the acting below: after 2 s the customer moves from x 512 to
    // 1512 within a second.
    customer->run(wait(2), moveBy({1000, 0}, 1));
    if (customer->isMan()) {
        customer->run(actOut(customer, "Without_Tap"), AddAnimation(customer, "Happy"),
                      SoundAction("Men_Character_happy.mp3", 1.43f));
        playEffect(randomOdd() ? "thank you Male.mp3" : "yeepi i am ready for my favourite movie.mp3");
    } else {
        customer->run(actOut(customer, "Speech_Ticket_Window"), laugh(customer));
        playEffect(randomOdd() ? "I hope this would be fun.mp3" : "It's time for movie.mp3");
    }
}

}  // namespace cinema

/*
 * Brings the customers to the counter in turn, looping through an order that is shuffled once, in
 * the constructor. Each till gets fresh figures, while the order and the place in it carry over,
 * so a till built later in the round shows the same customer already standing there.
 */
#include "phases/snack_counter/queue.h"

#include "helpers/stagecraft.h"

namespace cinema::snack {
namespace {

constexpr Numbered<Vec2, Customer::kCount> customer_Spots{
    {{{217, -25}, {233, -51}, {225, -51}, {230, -140}, {230, -140}}}};

Action greet(Customer* customer) {
    return customer->isMan()
               ? sequence(AddAnimation(customer, "Without_Tap"), SoundAction("Men_Character_happy.mp3", 1.43f))
               : sequence(AddAnimation(customer, "Laugh_Ticket_Window"),
                          SoundAction("Mom_1_laugh_ticket_window.mp3", 2.97f));
}

}  // namespace

Queue::Queue() { shuffleInPlace(customer_Order); }

void Queue::setCharacter(Node* till) {
    for (int id = 1; id <= Customer::kCount; ++id) {
        auto* customer = till->add<Customer>(0, id);
        arrange(*customer, customer_Spots[id] - Vec2{900, 0}, customer->isMan() ? Scale{0.7f} : Scale{-0.78f, 0.78f});
        customers[id] = customer;
    }
    if (!customer_Came()) return char_Come_Action();
    atCounter()->setPosition(customer_Spots[current()]);
}

void Queue::char_Come_Action() {
    // Counts from 1 to kCount and round again: 0 becomes 1 on the first call, and 5 % 5 + 1 is 1
    // once more.
    customer_Index = customer_Index % Customer::kCount + 1;
    Customer* customer = atCounter();
    const Vec2 spot = customer_Spots[current()];
    customer->interrupt();
    customer->setPosition(spot - Vec2{800, 0});
    // The tag comes after the walk, so Serving::tapCustomer passes over a customer who is still
    // coming in.
    customer->run(moveTo(spot, 0.5f), TagChange(kWaiting), greet(customer));
}

void Queue::char_Random_Anim() {
    for (const Weak<Customer>& customer : customers) {
        if (customer) customer->idle();
    }
}

}  // namespace cinema::snack

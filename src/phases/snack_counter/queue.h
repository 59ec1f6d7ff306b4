// The five customers, who come in a shuffled order, again and again.
#pragma once

#include "helpers/numbered.h"
#include "phases/common/customer.h"

namespace cinema::snack {

/// The order lasts as long as the scene. The figures belong to the till that shows them, and go with it.
class Queue {
public:
    /// The tag of a customer who has walked in.
    static constexpr int kWaiting = 10;

    Queue();

    /// Gives a new till its figures. The first customer of all walks in; any other is at the counter already.
    void setCharacter(Node* till);
    /// The next customer walks in, greets, and waits to be tapped.
    void char_Come_Action();
    void char_Random_Anim();

    bool customer_Came() const { return customer_Index > 0; }
    /// The number of the customer who came last.
    int current() const { return customer_Order.at(customer_Index - 1); }
    /// That customer, for as long as a till is shown.
    Customer* atCounter() const { return customers[current()].get(); }

private:
    std::array<int, Customer::kCount> customer_Order{1, 2, 3, 4, 5};
    int customer_Index = 0;  ///< Of the next to come.
    Numbered<Weak<Customer>, Customer::kCount> customers;
};

}  // namespace cinema::snack

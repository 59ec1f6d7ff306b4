// The till, with the customer behind it and the order to hand. It is seen twice in a round: for scanning, and for
// serving.
#pragma once

#include "phases/snack_counter/station.h"

namespace cinema::snack {

class Till : public Station {
protected:
    /// The things in an order, by their numbers, which are also their tags.
    enum Snack { kPopcorn = 1, kDrink = 2 };
    static constexpr std::array kSnacks{kPopcorn, kDrink};
    template <class T>
    using PerSnack = Numbered<T, Order::order_Items>;

    /// From a snack to where the hint's hand starts.
    static constexpr Vec2 kHintOffset{20, -40};

    Till(Counter& shared, Done whenDone);

    std::string pictureOf(Snack snack) const;
    /// Takes the frontmost snack under the finger.
    std::optional<Snack> takeSnack(Vec2 finger);
    void carry(Snack snack, Vec2 finger);
    /// The customer drops everything else to be delighted.
    Customer* delightCustomer() const;

    PerSnack<Sprite*> order_Item;  ///< They start out of sight, on the left.
    PerSnack<Sprite*> item_Shadow;
};

}  // namespace cinema::snack

/*
 * Sets up what scanning and serving share: the customers, the table, and both snacks in the chosen
 * flavours with their shadows. The snacks wait off to the left until the derived till moves them
 * in, and takeSnack and carry then serve its drags.
 */
#include "phases/snack_counter/till.h"

namespace cinema::snack {

Till::Till(Counter& shared, Done whenDone) : Station(shared, "Phs7_Billing_View_BG.png", std::move(whenDone)) {
    counter.queue.setCharacter(this);
    place(this, {"Phs7_Billing_View_Table.png", kFrameCentre});
    for (const Snack snack : kSnacks) {
        order_Item[snack] = place(this, {pictureOf(snack), {-700, 230}, 5});
        order_Item[snack]->setTag(snack);
        item_Shadow[snack] = addShadow(order_Item[snack], {0, snack == kPopcorn ? 15 : 5});
    }
}

std::string Till::pictureOf(Snack snack) const {
    return snack == kPopcorn ? formatted("Phs7_Serving_Popcorn_Glass_Flavor%d.png", counter.order.popcorn_Flavor)
                             : formatted("Phs7_Serving_Drink_Glass_Flavor%d.png", counter.order.drink_Flavor);
}

std::optional<Till::Snack> Till::takeSnack(Vec2 finger) {
    // The drink is asked first because Serving draws it over the popcorn, at z 6 against 5. Where
    // their boxes overlap, the finger gets the drink.
    for (const Snack snack : {kDrink, kPopcorn}) {
        if (!canTake(order_Item[snack], finger)) continue;
        counter.hint_Layer->HideHint();
        TapSound();
        return snack;
    }
    return std::nullopt;
}

void Till::carry(Snack snack, Vec2 finger) {
    order_Item[snack]->setPosition(finger + kAboveFinger);
    // It stays hidden until the sendHome that takes a shadow brings it back.
    item_Shadow[snack]->hide();
}

Customer* Till::delightCustomer() const {
    Customer* customer = counter.queue.atCounter();
    customer->interrupt();
    customer->setAnimation(customer->isMan() ? "Happy" : "Laugh");
    return customer;
}

}  // namespace cinema::snack

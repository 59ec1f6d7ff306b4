// The snack counter. Each round leads from station to station: popcorn, flavour, drink, scanning, cash or card, and
// serving. The rounds never end; the player leaves when they like.
#pragma once

#include "phases/snack_counter/station.h"

namespace cinema {

class Phase7_Snack_View final : public Phase {
public:
    Phase7_Snack_View();
    static std::unique_ptr<Scene> createScene() { return Scene::of<Phase7_Snack_View>(); }

private:
    void addMenuButton();

    void create_Popcorn_Machine();
    void create_Popcorn_Flavor_Machine();
    void create_Drink_Flavor_Machine();
    void create_Billing_Machine();
    void create_Cash_Payment_View();
    void create_Credit_Payment_View();
    void choosePayment();
    void serveAfter(float seconds);
    void char_Random_Anim() { counter.queue.char_Random_Anim(); }

    /// Replaces the station at once.
    template <class Next>
    Next* cutTo(snack::Station::Done done);
    /// Leaves the old station in place while the new one slides in over it.
    template <class Next>
    Next* slideTo(snack::Station::Done done);
    /// The station that takes the finger. There are two only during a slide, and then it is the older one.
    snack::Station* station() const;
    void remove_Layer();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void closeCounter();

    snack::Counter counter;
    Weak<snack::Station> popcorn_Machine_View;
    Weak<snack::Station> popcorn_Flavor_View;
    Weak<snack::Station> drink_Flavor_View;
    Weak<snack::Station> billing_View;
    Weak<snack::Station> cash_Payment_View;
    Weak<snack::Station> credit_Payment_View;
    bool is_Paid = false;
    bool phase_Done = false;  ///< Once an order has been paid for, leaving is celebrated.
};

}  // namespace cinema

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
    void cutTo(snack::Station::Done done);
    /// Leaves the old station in place while the new one slides in over it.
    template <class Next>
    void slideTo(snack::Station::Done done);
    void remove_Layer();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void closeCounter();

    snack::Counter counter;
    /// Oldest first, and that one takes the finger. There are two only during a slide.
    std::vector<snack::Station*> stations;
    bool is_Paid = false;
    bool phase_Done = false;  ///< Once an order has been paid for, leaving is celebrated.
};

}  // namespace cinema

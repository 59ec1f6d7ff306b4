// Serving: the paid order goes onto a tray, and the tray to the customer. A tap on the next customer ends the round.
#pragma once

#include "phases/snack_counter/till.h"

namespace cinema::snack {

class Serving final : public Till {
public:
    Serving(Counter& shared, Done nextCustomerTapped);

private:
    void buildTray();
    void bringOrder();

    std::optional<Drag> touch(Vec2 finger) override;
    Drag liftSnack(Snack snack);
    bool carryToTray(Snack snack, Vec2 finger);
    void finishTray();
    Drag liftTray();
    bool carryToCustomer(Vec2 finger);
    void handOver();
    void tapCustomer(Vec2 finger);

    Sprite* serving_Tray = nullptr;
    PerSnack<Sprite*> tray_Slot;
    Emitter* success_Firework = nullptr;
};

}  // namespace cinema::snack

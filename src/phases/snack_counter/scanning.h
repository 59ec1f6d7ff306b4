// Scanning: the popcorn and then the drink go past the scanner's light, and the display adds them up.
#pragma once

#include "phases/snack_counter/till.h"

namespace cinema::snack {

class Scanning final : public Till {
public:
    Scanning(Counter& shared, Done allScanned);

private:
    void offer(Snack snack, float delay, float hintDelay);
    std::optional<Drag> touch(Vec2 finger) override;
    bool carryToScanner(Snack snack, Vec2 finger);
    void putBack(Snack snack);
    void scan(Snack snack);
    void showTotal();

    Sprite* scannerLight = nullptr;
    Sprite* price_Display = nullptr;
    int scanned_Count = 0;
};

}  // namespace cinema::snack

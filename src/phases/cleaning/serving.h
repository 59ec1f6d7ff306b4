// The last stage: three guests each wish for something from a tray that never runs out. They gladly take the other
// things too.
#pragma once

#include <vector>

#include "phases/cleaning/guest.h"

namespace cinema::cleaning {

class Serving {
public:
    /// Deals out the wishes. The guests and the tray wait out of sight.
    Serving(const Hall& hall, Done done);

    void bringGuests();
    std::optional<Drag> touch(Vec2 finger);

private:
    void set_Character();
    void char_Random_Anim();
    Drag pickUp(Item item);
    bool offer(Item item, Vec2 finger);
    bool allContent() const;

    const Hall& hall_;
    const Done done_;

    /// The wish of each guest, in the order of the guests.
    std::array<Item, 3> wish_Order{};
    std::vector<Guest> guests_;
    Sprite* flying_Glasses = nullptr;
    Sprite* tray_Sprite = nullptr;
    Numbered<Sprite*, 3> tray_Items;
};

}  // namespace cinema::cleaning

// One of the three who take the cleaned seats, with the bubble that shows their wish.
#pragma once

#include "phases/cleaning/hall.h"

namespace cinema::cleaning {

/// Numbered as their pictures are.
enum Item { Popcorn = 1, Drink, Glasses };
inline std::string pictureOf(Item item) { return formatted("Phs6_Serving_Tray_item%d.png", item); }

class Guest {
public:
    enum class Who { Man, Girl, Mom };
    struct Role;

    /// Waits out of sight on the right.
    Guest(Node* parent, Who who, Item wish);

    void arrive();
    /// Looks about, unless there is something else to do.
    void idle();

    /// Whether the item is held against them, and they are free to take it.
    bool accepts(Item item, Vec2 finger) const;
    void serve(Item item);
    bool content() const { return wish_Done; }

    /// If the finger is on the glasses that they wear: takes those off, and throws `flying` away in their place.
    bool takeGlassesOff(Vec2 finger, Sprite* flying);

private:
    void addBubble(Node* parent);
    void closeBubble();
    void wearGlasses(bool on);

    const Role& role_;
    const Item wish_;
    Skeleton* guest_Skeleton = nullptr;  ///< Tagged busy during a meal.
    Skeleton* guest_Shadow = nullptr;
    Sprite* thought_Bubble = nullptr;
    Sprite* bubble_Item = nullptr;
    Emitter* bubble_Sparkles = nullptr;
    bool glasses_On = false;
    bool wish_Done = false;
};

}  // namespace cinema::cleaning

// The flavour machine and the drink machine: the player chooses one of six dispensers, a hand brings a bucket or a
// glass, and the player holds it underneath to be filled.
#pragma once

#include "phases/snack_counter/station.h"

namespace cinema::snack {

class Dispensers : public Station {
public:
    static constexpr int kChoices = 6;

    /// What sets one machine apart. In a picture's name, %d stands for the dispenser's number.
    struct Recipe {
        Placement machine;
        const char* dispenser;  ///< A second %d is 1 at rest and 2 while it pours.
        const char* invitation;
        float invitationSeconds;
        const char* praise;  ///< For the choice; none when empty.
        int Order::*choice;

        const char* item;
        const char* contents;
        Numbered<const char*, kChoices> pours;
        float dropAreaBelow;  ///< From the dispenser down to the area's lower edge.
        float itemBelow;      ///< From the dispenser down to the item while it is filled.
        float filledScale;
        float pourSeconds;
        float lingerSeconds;  ///< Before the hand takes the filled item away.
    };

protected:
    static constexpr Vec2 item_Spot{915, 310};

    Dispensers(Counter& shared, const Recipe& design, Done filled);

    /// Adds a picture to the item, in front of those added before it.
    Sprite* addToItem(std::string_view picture, Vec2 position);
    /// The sounds and the extras of the filling.
    virtual void accompanyFilling() = 0;
    int& chosen() const { return counter.order.*recipe.choice; }

    Sprite* item = nullptr;      ///< The bucket or the glass.
    Sprite* contents = nullptr;  ///< Fades in with the chosen flavour's picture.

private:
    void slideIn();
    std::optional<Drag> touch(Vec2 finger) override;
    void choose(int number);
    /// Where the finger must go for the item to be filled.
    Rect dropArea() const;
    void showTheWay(float delay);
    bool carry(Vec2 finger);
    void putBack();
    void fill();
    void pour();
    void takeAway();

    const Recipe& recipe;
    Numbered<Sprite*, kChoices> dispensers;
    Sprite* shadow = nullptr;
    std::array<Sprite*, 2> hand{};  ///< One half behind the item, and one in front.
};

class FlavorMachine final : public Dispensers {
public:
    FlavorMachine(Counter& shared, Done filled);

private:
    void accompanyFilling() override;
};

class DrinkMachine final : public Dispensers {
public:
    DrinkMachine(Counter& shared, Done filled);

private:
    void accompanyFilling() override;

    Sprite* fallingIce = nullptr;
    Sprite* iceInGlass = nullptr;
};

}  // namespace cinema::snack

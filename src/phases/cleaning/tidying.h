// The first stage: ten toys go into the basket, and nine pieces of garbage into the bin.
#pragma once

#include "phases/cleaning/hall.h"

namespace cinema::cleaning {

class Tidying {
public:
    static constexpr int kToys = 10;
    static constexpr int kGarbage = 9;

    /// Scatters the pieces, and begins to show where they belong.
    Tidying(const Hall& hall, Done done);

    std::optional<Drag> touch(Vec2 finger);
    /// Parks everything, once the basket and the bin have left.
    void clearAway();

private:
    enum class Kind { None, Toy, Garbage };

    Vec2 toySlot(int toy) const;
    Vec2 garbageSlot(int piece) const;
    Rect basketBox() const;
    Rect binBox() const;

    void show_Toy_Garbage_Hint();
    void markWhatBelongs(Vec2 finger);
    Drag pickUp(Kind kind, int number);
    void rebuke();
    void putInBasket(int toy);
    void putInBin(Sprite* piece);
    void deliver(Sprite* piece, Vec2 landing, bool lastOfItsKind);

    const Hall& hall_;
    const Done done_;

    /// Each piece's slot, in the order of the pictures.
    std::array<int, kToys> toy_Order{};
    std::array<int, kGarbage> garbage_Order{};
    Numbered<Sprite*, kToys> toy_Sprites;
    Numbered<Sprite*, kGarbage> garbage_Sprites;
    Sprite* basket_Back = nullptr;
    Sprite* basket_Front = nullptr;
    Sprite* dustbin_Sprite = nullptr;
    Sprite* ghost_Toy = nullptr;
    Sprite* ghost_Garbage = nullptr;

    int toys_In_Basket = 0;
    int garbage_In_Bin = 0;
    int tidy_Count = 0;  ///< Every second delivery is praised.
    Kind hint_Turn = Kind::Toy;
    Kind held_ = Kind::None;
};

}  // namespace cinema::cleaning

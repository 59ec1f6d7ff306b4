// Paying in cash: the drawer opens, and each note and coin goes into the compartment for its value.
#pragma once

#include <vector>

#include "phases/snack_counter/station.h"

namespace cinema::snack {

class CashPayment final : public Station {
public:
    /// Coins of 1, 2 and 5, then notes of 10, 20 and 50.
    static constexpr int kKinds = 6;

    CashPayment(Counter& shared, Done allSorted);

private:
    struct Piece {
        Sprite* sprite;  ///< Tagged with its value until it is sorted.
        int kind;
        Vec2 home;
    };

    void layOutMoney();
    void buildDrawer();
    void openDrawer();
    void closeDrawer();

    std::optional<Drag> touch(Vec2 finger) override;
    bool carry(const Piece& piece, Vec2 finger);
    void sort(const Piece& piece);

    std::vector<Piece> money_Piece;
    int pieces_Sorted = 0;
    Numbered<Sprite*, kKinds> drawer_Compartment;
    std::vector<Sprite*> openParts;  ///< The open drawer and its fittings, which come and go together.
    Sprite* closedDrawer = nullptr;
    Emitter* coin_Burst = nullptr;
    Emitter* success_Firework = nullptr;
};

}  // namespace cinema::snack

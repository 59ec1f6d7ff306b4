/*
 * Lays out the exact amount of the bill as notes and coins, and lets the player drag each one to
 * the compartment of its value. The table of values drives everything: it decides which pieces are
 * paid, where they belong and whether they behave as notes or coins. touch() starts a drag,
 * carry() watches for the piece to meet its compartment, and sort() settles it there. When the
 * last piece is counted, the drawer closes with the money in it and the station reports that it is
 * done.
 */
#include "phases/snack_counter/cash.h"

namespace cinema::snack {
namespace {

struct Money {
    int value;
    Vec2 compartment;
};
// Has to stay in rising order of value, because layOutMoney() walks it from the end to find the
// largest piece that fits.
constexpr Numbered<Money, CashPayment::kKinds> kMoney{
    {{{1, {171, 321}}, {2, {506, 320}}, {5, {855, 322}}, {10, {160, 208}}, {20, {501, 210}}, {50, {833, 218}}}}};
constexpr int kSmallestNote = 10;

/// The bill is paid with 20, 20, 5, 2 and 1.
constexpr int money_Pieces = 5;
constexpr std::array<Vec2, money_Pieces> piece_Spots{{{618, 685}, {546, 645}, {475, 730}, {380, 720}, {370, 660}}};
constexpr std::array<Vec2, 3> kHolderSpots{{{78, 200}, {415, 200}, {767, 201}}};

// From back to front: a sorted note, the holder that clamps it, a piece on the counter, and the
// piece in the hand.
constexpr int kUnderHolderZ = 4;
constexpr int kHolderZ = 5;
constexpr int kOnCounterZ = 10;
constexpr int kHeldZ = 15;

/// The tag of a piece that lies in its compartment.
constexpr int kSorted = 100;

/// How far the drawer gives as it opens and closes.
constexpr Vec2 kJolt{0, 10};

std::string piecePicture(int kind) { return formatted("Phs7_Cash_Pay_Coin%d.png", kind); }

}  // namespace

CashPayment::CashPayment(Counter& shared, Done allSorted)
    : Station(shared, "Phs7_Cash_Pay_Bg.png", std::move(allSorted)) {
    counter.vocal_Node->run(wait(0.2f), SoundAction("Give the change.mp3", 1.51f));
    layOutMoney();
    buildDrawer();
    openDrawer();
    coin_Burst = placeStopped(this, {"Phs7_Coins1.plist", kParked, 50});
    success_Firework = addFirework({512, 380});
}

/// The customer pays exactly, with the largest pieces that fit.
void CashPayment::layOutMoney() {
    // Those pieces add up to 48: 50 does not fit, 20 goes twice and leaves 8, 10 does not fit, 5
    // leaves 3, 2 leaves 1, and 1 leaves nothing.
    int remainder = Order::bill_Total;
    for (int kind = kKinds; kind >= 1; --kind) {
        for (const int value = kMoney[kind].value; remainder >= value; remainder -= value) {
            // The number of pieces laid so far is the index of the next free spot. at() throws if
            // a bill needs more pieces than there are spots, so a new total calls for a look at
            // money_Pieces and piece_Spots too.
            const Vec2 home = piece_Spots.at(money_Piece.size());
            Sprite* sprite = place(this, {piecePicture(kind), home, kOnCounterZ});
            // The values go up to 50, so none is mistaken for kSorted, which is 100.
            sprite->setTag(value);
            money_Piece.push_back({sprite, kind, home});
        }
    }
}

void CashPayment::buildDrawer() {
    place(this, {"phase7_bill_table.png", kFrameCentre, 1});
    openParts.push_back(placeHidden(this, {"Phs7_Cash_Pay_Table_Open.png", {512, 394}}));
    closedDrawer = place(this, {"Phs7_Cash_Pay_Table_Close.png", {510, 338}});
    for (int kind = 1; kind <= kKinds; ++kind) {
        drawer_Compartment[kind] =
            placeHidden(this, {formatted("Phs7_Cash_Pay_Coint%d_Bunch.png", kind), kMoney[kind].compartment});
        drawer_Compartment[kind]->setTag(kMoney[kind].value);
        openParts.push_back(drawer_Compartment[kind]);
    }
    for (const Vec2 spot : kHolderSpots) {
        openParts.push_back(placeHidden(this, {"Phs7_Cash_Pay_Money_Holder.png", spot, kHolderZ, 0.7f}));
    }
}

void CashPayment::openDrawer() {
    counter.vocal_Node->run(wait(0.2f), SoundAction("Drawer open.mp3", 0.7f));
    closedDrawer->run(moveBy(-kJolt, 0.2f), vanish());
    // The parts appear just as the closed drawer vanishes. They go down by 10 and up again, so the
    // compartments end exactly where kMoney has them.
    for (Sprite* part : openParts) part->run(wait(0.2f), appear(), moveBy(-kJolt, 0.2f), moveBy(kJolt, 0.2f));
}

void CashPayment::closeDrawer() {
    const Action slideIn = sequence(wait(1), moveBy(kJolt, 0.5f), vanish());
    for (Sprite* part : openParts) part->run(slideIn);
    // The sorted money has to move and vanish with the drawer, or it would be left lying on the
    // table. The wait of 1 s gives the last piece time to arrive, which takes 0.3 s.
    for (const Piece& piece : money_Piece) piece.sprite->run(slideIn);
    // Appears at 1.5 s, when the open parts vanish, and makes up for the 10 it went down in
    // openDrawer().
    closedDrawer->run(wait(1.5f), appear(), together(moveBy(kJolt, 0.5f), SoundAction("Drawer close.mp3", 0.4f)));
}

std::optional<Drag> CashPayment::touch(Vec2 finger) {
    for (const Piece& piece : money_Piece) {
        if (piece.sprite->tag() == kSorted || !canTake(piece.sprite, finger)) continue;
        TapSound();
        piece.sprite->setZ(kHeldZ);
        // The capture copies the piece, although the loop variable is a reference, so the drag
        // does not depend on the loop.
        return Drag{.move = [=, this](Vec2 point) { return carry(piece, point); },
                    .release =
                        [piece] {
                            sendHome(piece.sprite, piece.home);
                            piece.sprite->run(wait(0.2f), ZorderLocal(kOnCounterZ));
                        }};
    }
    return std::nullopt;
}

bool CashPayment::carry(const Piece& piece, Vec2 finger) {
    piece.sprite->setPosition(finger + kAboveFinger);
    // Any overlap with its own compartment is enough. Over another one nothing happens, and the
    // piece stays in the hand.
    if (!piece.sprite->box().intersects(drawer_Compartment[piece.kind]->box())) return false;
    sort(piece);
    // A sorted piece cannot be picked up again, so each counts once and the drawer closes once.
    if (++pieces_Sorted == money_Pieces) {
        closeDrawer();
        celebrate(success_Firework, 1);
        done();
    }
    return true;
}

void CashPayment::sort(const Piece& piece) {
    const auto [value, compartment] = kMoney[piece.kind];
    piece.sprite->setTag(kSorted);
    if (value >= kSmallestNote) {
        // The note goes behind the holder only after it has arrived, so it glides in over the
        // front.
        piece.sprite->run(moveTo(compartment, 0.3f), ZorderLocal(kUnderHolderZ),
                          SoundAction("Notes Put in Drawer.mp3", 1.2f));
    } else {
        // Coins land up to 30 to the right and 20 higher, so that equal ones do not cover each
        // other exactly.
        const Vec2 scatter{randomBetween(0, 30), randomBetween(0, 20)};
        piece.sprite->run(moveTo(compartment + scatter, 0.3f), SoundAction("coin put.mp3", 1.2f));
    }
    // The burst takes its new coin only as it starts again, which clears away the last one's: a quick child must not
    // see the last piece's burst turn into coins of this one.
    coin_Burst->run(wait(0.4f), placeAt(compartment),
                    call([this, picture = piecePicture(piece.kind)] { coin_Burst->setPicture(picture); }),
                    ParticleReset(coin_Burst, 1));
}

}  // namespace cinema::snack

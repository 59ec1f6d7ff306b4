/*
 * Scatters toys and garbage over shuffled slots and lets the player carry each piece to its
 * container. Until the first delivery, a timer sends ghosts of the first toy and the first piece
 * of garbage on alternate flights to show the way. A touch yields a Drag whose move callback tests
 * the piece against the right container, which takes it, and the wrong one, which only earns a
 * rebuke. Both kinds of delivery meet in deliver(), which tags the piece so that touches and
 * arrows pass over it, and reports the stage's end when both counters are full.
 */
#include "phases/cleaning/tidying.h"

#include <numeric>

#include "phases/common/praise.h"

namespace cinema::cleaning {
namespace {

constexpr Numbered<Vec2, Tidying::kToys> toy_Slots{{{{274, 65},
                                                     {627, 653},
                                                     {989, 27},
                                                     {520, 124},
                                                     {339, 247},
                                                     {621, 413},
                                                     {886, 345},
                                                     {64, 347},
                                                     {708, 373},
                                                     {242, 342}}}};
constexpr Numbered<Vec2, Tidying::kGarbage> garbage_Slots{
    {{{444, 348}, {444, 46}, {779, 340}, {972, 342}, {794, 215}, {983, 157}, {627, 218}, {272, 162}, {473, 227}}}};
/// Each toy has its own place in the basket, whenever it arrives.
constexpr Numbered<Vec2, Tidying::kToys> basket_Spots{{{{682, 110},
                                                        {751, 117},
                                                        {843, 110},
                                                        {885, 109},
                                                        {698, 127},
                                                        {787, 132},
                                                        {866, 116},
                                                        {888, 156},
                                                        {766, 157},
                                                        {820, 136}}}};

constexpr Vec2 kBasket{788, 91};
constexpr Vec2 kBin{97, -4};
constexpr Vec2 kBinMouth{0, 150};
constexpr Vec2 kAboveFinger{0, 70};
// Where the ghosts land: low enough for a finger that follows them, and carries its piece above itself, to deliver it.
constexpr Vec2 kIntoBasket = kBasket + Vec2{0, 20};
constexpr Vec2 kIntoBin = kBin + Vec2{0, 110};

constexpr int kToyZ = 5;  // level with the basket's back, so that its front hides the toys' feet
constexpr int kBasketFrontZ = 7;
constexpr int kHeldZ = 10;
constexpr int kGhostZ = 15;

constexpr int kDelivered = 10;
constexpr float kLandingSeconds = 0.5f;
constexpr const char* kHintTimer = "show_Toy_Garbage_Hint";

bool delivered(const Sprite* piece) { return piece->tag() == kDelivered; }

// Deals the numbers from 1 up, each exactly once, so no two pieces of a kind share a slot. They
// start at 1 because the slot tables do.
void shuffleSlots(auto& order) {
    std::iota(order.begin(), order.end(), 1);
    shuffleInPlace(order);
}

// Takes 1.1 seconds in all, the same as the hint timer's interval, so one ghost is gone when the
// other sets off. The return to the start comes after the fade, out of sight.
Action haunt(Vec2 from, Vec2 to) {
    return sequence(together(jumpTo(to, 150, 1), fadeIn(0.5f)), fadeOut(0.1f), placeAt(from));
}

Action gulp() {
    return sequence(growTo({1, 0.8f}, 0.1f), ImageChange("Phs6_Dustbin_Open.png"), growThrough({{1, 1.1f}, 1}, 0.2f),
                    growThrough({{1, 1.1f}, 1}, 0.1f), ImageChange("Phs6_Dustbin_Close.png"));
}

/// Waits for the last piece to land.
Action leave(float distance) {
    // The small step to the right comes before either exit: the basket goes on by 800, while the
    // bin turns back by 800. All is over 1.5 seconds after the start.
    return sequence(wait(kLandingSeconds), moveBy({20, 0}, 0.2f), moveBy({distance, 0}, 0.8f));
}

}  // namespace

Tidying::Tidying(const Hall& hall, Done done) : hall_(hall), done_(std::move(done)) {
    shuffleSlots(toy_Order);
    shuffleSlots(garbage_Order);

    Layer* floor = hall.main_Layer;
    basket_Back = place(floor, {"Phs6_Toy_Basket_Back.png", kBasket, kToyZ});
    basket_Front = place(floor, {"Phs6_Toy_Basket_Front.png", kBasket, kBasketFrontZ});
    dustbin_Sprite = place(floor, {"Phs6_Dustbin_Close.png", kBin, kToyZ});
    // With the anchor at the foot, gulp() squashes the bin towards the floor, and binBox() and
    // kBinMouth measure up from its base.
    dustbin_Sprite->setAnchor({0.5f, 0});
    place(dustbin_Sprite, {"Phs6_Dustbin_Shadow.png", {dustbin_Sprite->size().width / 2 + 20, 15}, -1});

    for (int n = 1; n <= kToys; ++n) {
        toy_Sprites[n] = place(floor, {formatted("Phs6_Toys%d.png", n), toySlot(n), kToyZ});
    }
    for (int n = 1; n <= kGarbage; ++n) {
        garbage_Sprites[n] = place(floor, {formatted("Phs6_Garbage%d.png", n), garbageSlot(n)});
    }
    ghost_Toy = place(floor, {toy_Sprites[1]->name(), toySlot(1), kGhostZ});
    ghost_Garbage = place(floor, {garbage_Sprites[1]->name(), garbageSlot(1), kGhostZ});
    for (Sprite* ghost : {ghost_Toy, ghost_Garbage}) ghost->setOpacity(0);

    hall.scene->schedule(kHintTimer, {.every = 1.1f, .first = 1}, [this] { show_Toy_Garbage_Hint(); });
}

// The order array counts from 0, the toys and slots from 1. If its first entry is 3, toy 1 lies in
// slot 3, at {989, 27}.
Vec2 Tidying::toySlot(int toy) const { return toy_Slots[toy_Order.at(toy - 1)]; }

Vec2 Tidying::garbageSlot(int piece) const { return garbage_Slots[garbage_Order.at(piece - 1)]; }

// At home this spans x 708 to 868 and y 91 to 141. It is taken from the sprite, so it moves with
// the basket.
Rect Tidying::basketBox() const { return {basket_Back->position() - Vec2{80, 0}, {160, 50}}; }

Rect Tidying::binBox() const { return {dustbin_Sprite->position() - Vec2{60, 0}, {60, 150}}; }

void Tidying::clearAway() {
    for (Sprite* toy : toy_Sprites) toy->setPosition(kParked);
    for (Sprite* piece : garbage_Sprites) piece->setPosition(kParked);
    for (Sprite* container : {dustbin_Sprite, basket_Back, basket_Front}) container->setPosition(kParked);
}

// Hints

/// The two ghosts take turns, and each sits its turn out while a piece of its kind is in the hand.
void Tidying::show_Toy_Garbage_Hint() {
    // The turn passes on even when it is sat out, so the other ghost keeps its rhythm.
    const Kind turn = std::exchange(hint_Turn, hint_Turn == Kind::Toy ? Kind::Garbage : Kind::Toy);
    if (turn == held_) return;
    if (turn == Kind::Toy) {
        ghost_Toy->run(haunt(toySlot(1), kIntoBasket));
    } else {
        ghost_Garbage->run(haunt(garbageSlot(1), kIntoBin));
    }
}

/// A tap on the bin or the basket points out what still belongs in it.
void Tidying::markWhatBelongs(Vec2 finger) {
    if (dustbin_Sprite->busy() || basket_Back->busy()) return;
    const auto markFor = [&](Sprite* container, const auto& pieces) {
        if (!container->box().contains(finger)) return;
        hall_.markAllBut(pieces, delivered);
        // The arrows go at 1.9 seconds, and the container's wait ends at 2. Left to run its
        // course, this call is therefore over before another tap can hang new arrows.
        hall_.arrow_Sprites->run(wait(1.9f), call([arrows = hall_.arrow_Sprites] { arrows->putAway(); }));
        container->run(wait(2));
    };
    markFor(dustbin_Sprite, garbage_Sprites);
    markFor(basket_Back, toy_Sprites);
}

// Carrying

std::optional<Drag> Tidying::touch(Vec2 finger) {
    // This does not use the touch up: a piece that lies in front of the container can still be
    // taken by it.
    markWhatBelongs(finger);
    const auto canTake = [&](const Sprite* piece) { return !delivered(piece) && piece->box().contains(finger); };
    // Toys and garbage are tried in turn by number, so where boxes overlap the lower number wins,
    // and the toy on a tie. Toy 10 has no counterpart, hence the second bound.
    for (int n = 1; n <= kToys; ++n) {
        if (canTake(toy_Sprites[n])) return pickUp(Kind::Toy, n);
        if (n <= kGarbage && canTake(garbage_Sprites[n])) return pickUp(Kind::Garbage, n);
    }
    return std::nullopt;
}

Drag Tidying::pickUp(Kind kind, int number) {
    const bool toy = kind == Kind::Toy;
    Sprite* piece = toy ? toy_Sprites[number] : garbage_Sprites[number];
    TapSound();
    held_ = kind;
    piece->stopActions();
    piece->setZ(kHeldZ);
    hall_.bg_Sprite->stopActions();  // a new piece may be rebuked at once

    const auto move = [=, this](Vec2 finger) {
        piece->setPosition(finger + kAboveFinger);
        if (piece->box().intersects(toy ? basketBox() : binBox())) {
            toy ? putInBasket(number) : putInBin(piece);
            return true;
        }
        if (piece->box().intersects(toy ? binBox() : basketBox())) rebuke();
        return false;
    };
    const auto release = [=, this] {
        held_ = Kind::None;
        sendHome(piece, toy ? toySlot(number) : garbageSlot(number));
    };
    return {move, release};
}

/// The background is busy for as long as the last rebuke should do.
void Tidying::rebuke() {
    if (hall_.bg_Sprite->busy()) return;
    playEffect(randomOdd() ? "That's Wrong.mp3" : "Not here.mp3");
    hall_.bg_Sprite->run(wait(5));
}

void Tidying::putInBasket(int toy) {
    playEffect("object put in plate.mp3");
    toy_Sprites[toy]->run(jumpTo(basket_Spots[toy], 100, kLandingSeconds), ZorderLocal(kToyZ));
    // Counted before deliver(), which compares both counters. If the garbage is already gone,
    // done_ runs in there, before the basket has set off.
    const bool full = ++toys_In_Basket == kToys;
    deliver(toy_Sprites[toy], basket_Spots[toy], full);
    if (!full) return;

    playEffect("We need to delever this things in the lost and found Department.mp3");
    for (Sprite* passenger : toy_Sprites) passenger->run(leave(800));
    for (Sprite* half : {basket_Back, basket_Front}) half->run(leave(800));
}

void Tidying::putInBin(Sprite* piece) {
    const Vec2 mouth = dustbin_Sprite->position() + kBinMouth;
    playEffect("object drag in dust bin.mp3");
    piece->run(
        together(jumpTo(mouth, 100, kLandingSeconds), growTo(0, kLandingSeconds), rotateBy(360, kLandingSeconds)));
    hall_.scene->run(SoundAction("dust bin open.mp3", 0.35f), SoundAction("dust bin close.mp3", 0.5f));
    // A gulp cut short may leave the bin squashed or open. The new one sets scales and pictures
    // outright, and ends at scale 1 and closed.
    dustbin_Sprite->stopActions();
    dustbin_Sprite->run(gulp());
    const bool full = ++garbage_In_Bin == kGarbage;
    deliver(piece, mouth, full);
    if (full) dustbin_Sprite->run(leave(-800));
}

void Tidying::deliver(Sprite* piece, Vec2 landing, bool lastOfItsKind) {
    held_ = Kind::None;
    piece->setTag(kDelivered);
    hall_.scene->lockInput(1);
    // The first delivery ends the hints for good. That is why the ghosts can keep showing piece 1
    // without asking whether it is still on the floor.
    hall_.scene->unschedule(kHintTimer);
    hall_.celebrate(landing, kLandingSeconds);
    // The last toy and the last piece of garbage are not counted: of 19 deliveries, 17 raise
    // tidy_Count and 8 are praised.
    if (lastOfItsKind) {
        hall_.scene->run(wait(kLandingSeconds), SoundAction("Panel Exit.mp3", 0.4f));
    } else if (++tidy_Count % 2 == 0) {
        appreciation_Vocal();
    }
    if (toys_In_Basket == kToys && garbage_In_Bin == kGarbage) done_();
}

}  // namespace cinema::cleaning

/*
 * Moves the order onto the tray and the tray to the customer, keeping track of progress in tags:
 * first on the slots, then on the tray, then on the next customer. A touch is offered to the
 * snacks first, then to a full tray, then to the customer. The hand-over makes the queue bring the
 * next customer in, and a tap on that one calls done.
 */
#include "phases/snack_counter/serving.h"

namespace cinema::snack {
namespace {

constexpr Numbered<Vec2, Order::order_Items> serve_Spots{{{{180, 210}, {150, 150}}}};
constexpr int kHeldZ = 10;
constexpr float kSnackScale = 0.7f;

constexpr Vec2 kTrayHome{580, 180};
constexpr Numbered<Vec2, Order::order_Items> kOnTray{{{{216, 178}, {212, 128}}}};
// Centred on the tray's home, so it runs from 500 to 660 across and from 130 to 230 up. The finger
// has to be inside it, not the snack.
constexpr Rect kTrayDropArea{kTrayHome - Vec2{80, 50}, {160, 100}};
constexpr Rect kHandOverArea{290, 300, 100, 100};

/// The tag of a slot with its snack, and of the tray from when it has both until it is handed over.
constexpr int kFilled = 10;

}  // namespace

Serving::Serving(Counter& shared, Done nextCustomerTapped) : Till(shared, std::move(nextCustomerTapped)) {
    // tapCustomer answers only to Queue::kWaiting, which the next customer gets after walking in.
    counter.queue.atCounter()->setTag(kReady);
    counter.vocal_Node->run(wait(0.5f), SoundAction("Let's place it into the tray.mp3", 2.12f));
    buildTray();
    bringOrder();
    counter.hint_Layer->OneWayHintAnimation(1.1f, serve_Spots[kPopcorn] + kHintOffset, kTrayHome);
    success_Firework = addFirework(kTrayHome);
}

void Serving::buildTray() {
    serving_Tray = place(this, {"Phs7_Serving_Tray.png", kTrayHome});
    for (const Snack snack : kSnacks) {
        tray_Slot[snack] =
            placeHidden(serving_Tray, {"Phs7_Serving_Popcorn_Glass_Flavor1.png", kOnTray[snack], 0, kSnackScale});
        addShadow(tray_Slot[snack], {20, 15});
    }
}

void Serving::bringOrder() {
    for (const Snack snack : kSnacks) {
        Sprite* item = order_Item[snack];
        arrange(*item, serve_Spots[snack] - Vec2{900, 0}, kSnackScale);
        item->setZ(snack == kPopcorn ? 5 : 6);
        item->run(wait(snack == kPopcorn ? 0.5f : 0.8f),
                  together(moveTo(serve_Spots[snack], 0.5f), SoundAction("tool entry.mp3", 0.4f)));
    }
}

std::optional<Drag> Serving::touch(Vec2 finger) {
    if (const auto snack = takeSnack(finger)) return liftSnack(*snack);
    if (serving_Tray->tag() == kFilled && serving_Tray->box().contains(finger)) return liftTray();
    tapCustomer(finger);
    return std::nullopt;
}

Drag Serving::liftSnack(Snack snack) {
    // The release puts back this z, 5 for the popcorn or 6 for the drink. A snack that reaches the
    // tray stays at kHeldZ, because its release is never called.
    const int held_Zorder = order_Item[snack]->z();
    order_Item[snack]->setZ(kHeldZ);
    return {.move = [=, this](Vec2 finger) { return carryToTray(snack, finger); },
            .release =
                [=, this] {
                    order_Item[snack]->setZ(held_Zorder);
                    sendHome(order_Item[snack], item_Shadow[snack], serve_Spots[snack]);
                }};
}

bool Serving::carryToTray(Snack snack, Vec2 finger) {
    carry(snack, finger);
    if (!kTrayDropArea.contains(finger)) return false;
    playEffect("object place in tray.mp3");
    tray_Slot[snack]->setPicture(pictureOf(snack));
    tray_Slot[snack]->setTag(kFilled);
    tray_Slot[snack]->run(wait(0.2f), appear());
    // The slot's place is given in the tray's coordinates, but the item hangs on the till, so it
    // is converted first. The flight takes 0.2 s, the same as the wait before the slot's picture
    // appears, so one replaces the other on landing.
    order_Item[snack]->run(moveTo(serving_Tray->toParent().apply(kOnTray[snack]), 0.2f), park());
    // The slot must be tagged before this count. One snack down gives 1 of 2 and nothing happens;
    // the second gives 2 and makes the tray ready to lift.
    if (std::ranges::count(tray_Slot, kFilled, &Node::tag) == tray_Slot.count()) finishTray();
    return true;
}

void Serving::finishTray() {
    success_Firework->restart();
    playEffect("Phs7 Sparkle.mp3");
    serving_Tray->setTag(kFilled);
    counter.hint_Layer->OneWayHintAnimation(1, kTrayHome, {300, 350});
}

Drag Serving::liftTray() {
    TapSound();
    counter.hint_Layer->HideHint();
    return {.move = [this](Vec2 finger) { return carryToCustomer(finger); },
            .release = [this] { sendHome(serving_Tray, kTrayHome); }};
}

bool Serving::carryToCustomer(Vec2 finger) {
    serving_Tray->stopActions();  // it may have been caught on its way home
    serving_Tray->setPosition(finger + kAboveFinger);
    if (!kHandOverArea.contains(finger)) return false;
    handOver();
    return true;
}

void Serving::handOver() {
    playEffect("Plate Give sparkle.mp3");
    counter.particle_Layer->ResetParticle(Burst::ToolComplete, {290, 330});
    // Without kFilled the tray gets no further turn in touch(), so it is handed over once.
    serving_Tray->setTag(kReady);
    serving_Tray->run(growTo(0, 0.3f));
    delightCustomer()->run(wait(1.5f), moveBy({1500, 0}, 1));
    playEffect("Movie is incomplete without Snacks.mp3");
    // The timer runs on the scene and holds the queue, which outlasts this station. The served
    // customer walks off between 1.5 s and 2.5 s; the next sets out at 2 s and arrives after 0.5
    // s, just as the place is free.
    counter.scene->scheduleOnce(&Queue::char_Come_Action, 2, [&queue = counter.queue] { queue.char_Come_Action(); });
}

void Serving::tapCustomer(Vec2 finger) {
    Customer* customer = counter.queue.atCounter();
    // Until the queue moves on, atCounter() is still the customer who has been served, so the tag
    // is needed as well as the box. It is changed before done(), so that a second tap does not end
    // the round again.
    if (customer->tag() != Queue::kWaiting || !customer->box().contains(finger)) return;
    TapSound();
    customer->setTag(kReady);
    done();
}

}  // namespace cinema::snack

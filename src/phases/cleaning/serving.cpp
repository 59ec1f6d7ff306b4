/*
 * Deals three different wishes to three guests and lets the player carry items from the tray to
 * them. A touch either starts a drag or takes the glasses off a guest, and during a drag each
 * finger position is offered to the guests until one accepts. The served item then returns to its
 * slot, so serving can go on after the stage has reported its end. The wishes and the guests share
 * their indexes, which must stay in step.
 */
#include "phases/cleaning/serving.h"

#include <algorithm>

namespace cinema::cleaning {
namespace {

constexpr std::array kItems{Popcorn, Drink, Glasses};
constexpr Numbered<Vec2, 3> tray_Slots{{{{340, 160}, {455, 160}, {635, 125}}}};
constexpr Vec2 kTrayHome{490, 100};
constexpr Vec2 kAboveFinger{0, 80};
constexpr int kTrayZ = 15;
constexpr int kHeldZ = 20;

}  // namespace

Serving::Serving(const Hall& hall, Done done) : hall_(hall), done_(std::move(done)) { set_Character(); }

void Serving::set_Character() {
    Layer* room = hall_.main_Layer;
    wish_Order = kItems;
    shuffleInPlace(wish_Order);
    for (const Guest::Who who : {Guest::Who::Man, Guest::Who::Girl, Guest::Who::Mom}) {
        // The size is read before the guest is added, so it is the newcomer's index: 0, 1, then 2.
        guests_.emplace_back(room, who, wish_Order.at(guests_.size()));
    }
    flying_Glasses = place(room, {pictureOf(Glasses), kParked, kTrayZ, 0.7f});
    tray_Sprite = place(room, {"Phs6_Serving_Tray.png", kTrayHome - Vec2{0, 300}, kTrayZ});
    for (const Item item : wish_Order) {
        tray_Items[item] = place(room, {pictureOf(item), tray_Slots[item] - Vec2{0, 500}, kTrayZ});
        tray_Items[item]->setTag(item);
    }
}

void Serving::bringGuests() {
    tray_Sprite->run(wait(1.3f), together(moveTo(kTrayHome, 0.5f), SoundAction("Panel Entry.mp3", 0.42f)),
                     SoundAction("It's fun time.mp3", 1.58f));
    // The items are not children of the tray. The same wait and travel time bring them in with it
    // after 1.8 seconds, though they start 500 below their places and it only 300.
    for (const Item item : kItems) tray_Items[item]->run(wait(1.3f), moveTo(tray_Slots[item], 0.5f));
    for (Guest& guest : guests_) guest.arrive();
    hall_.scene->schedule("char_Random_Anim", {.every = 1}, [this] { char_Random_Anim(); });
}

void Serving::char_Random_Anim() {
    for (Guest& guest : guests_) guest.idle();
}

/// The items are tried in the order in which they were laid on the tray, each before the glasses of one guest.
std::optional<Drag> Serving::touch(Vec2 finger) {
    for (std::size_t entry = 0; entry < guests_.size(); ++entry) {
        const Item item = wish_Order.at(entry);
        if (tray_Items[item]->box().contains(finger)) return pickUp(item);
        if (guests_[entry].takeGlassesOff(finger, flying_Glasses)) break;
    }
    return std::nullopt;
}

Drag Serving::pickUp(Item item) {
    Sprite* sprite = tray_Items[item];
    TapSound();
    sprite->stopActions();
    sprite->setZ(kHeldZ);
    return {.move = [=, this](Vec2 finger) { return offer(item, finger); },
            .release =
                [=] {
                    sendHome(sprite, tray_Slots[item]);
                    sprite->run(wait(0.2f), ZorderLocal(kTrayZ));
                }};
}

bool Serving::offer(Item item, Vec2 finger) {
    Sprite* sprite = tray_Items[item];
    sprite->setPosition(finger + kAboveFinger);
    // The guests are asked about the finger, not about the item drawn 80 above it.
    const auto taker = std::ranges::find_if(guests_, [&](const Guest& guest) { return guest.accepts(item, finger); });
    if (taker == guests_.end()) return false;

    if (item == Glasses) playEffect("glare put.mp3");
    sprite->setPosition(kParked);
    sprite->run(wait(item == Glasses ? 0.5f : 1.5f), placeAt(tray_Slots[item]), ZorderLocal(kTrayZ));
    // Read before serving, so that done_ runs only on the step from not all content to all
    // content. This relies on content() being up to date as soon as serve() returns.
    const bool secondHelping = allContent();
    taker->serve(item);
    if (allContent() && !secondHelping) done_();
    return true;
}

bool Serving::allContent() const { return std::ranges::all_of(guests_, &Guest::content); }

}  // namespace cinema::cleaning

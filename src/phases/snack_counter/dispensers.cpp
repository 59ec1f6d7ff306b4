/*
 * Runs both machines from one base class, with a recipe for the pictures, sounds, distances and
 * times in which they differ. The station slides in and marks the dispensers; choose() stores the
 * choice in the shared order and sends in the item with the hand. The player then carries the item
 * until the finger is in the drop area below the chosen dispenser, and fill() starts the rest.
 * Pouring, extras and departure are all started at that moment and keep in step only through their
 * waits, so a changed time in one usually has to be matched in the others.
 */
#include "phases/snack_counter/dispensers.h"

namespace cinema::snack {
namespace {

// Dispensers keeps a reference to its recipe, which therefore has to outlive the station, as these
// constants do.
constexpr Dispensers::Recipe kFlavors{
    .machine{"Phs7_Popcorn_Flavor_Machine.png", {523, 471}},
    .dispenser = "Phs7_Flavor_Machine_Flavor%d_%d.png",
    .invitation = "Choose a flavour you like.mp3",
    .invitationSeconds = 1.98f,
    .praise = "",
    .choice = &Order::popcorn_Flavor,
    .item = "Phs7_Popcorn_Machine_Popcorn_Bucket_Part2.png",
    .contents = "Phs7_Flavor_Machine_Flavor_Popcorn%d.png",
    .pours{"Phs7_Onion_Popcorn.plist", "Phs7_Corn_Popcorn.plist", "Phs7_Chilly_Popcorn.plist",
           "Phs7_Onion_Popcorn.plist", "Phs7_Cheese_Popcorn.plist", "Phs7_Butter_Popcorn.plist"},
    .dropAreaBelow = 250,
    .itemBelow = 160,
    .filledScale = 0.8f,
    .pourSeconds = 2,
    .lingerSeconds = 0.3f,
};

// The glass lingers for 1 s because the ice drops in only after it is back at its spot.
constexpr Dispensers::Recipe kDrinks{
    .machine{"Phs7_Drink_Machine.png", {519, 452}},
    .dispenser = "Phs7_Drink_Flavor_Machine_Flavor%d_%d.png",
    .invitation = "Select your drink.mp3",
    .invitationSeconds = 1.8f,
    .praise = "Good Choice.mp3",
    .choice = &Order::drink_Flavor,
    .item = "Phs7_Drink_Machine_Drink_Bucket_Part2.png",
    .contents = "Phs7_Drink_Flavor_Machine_Liquid%d.png",
    .pours{"Phs7_Cherry_Pour_blue.plist", "Phs7_Lemon_Pour_apple.plist", "Phs7_Pineapple_Pour_banana.plist",
           "Phs7_Grapes_Pour.plist", "orange_particle.plist", "Phs7_Straberry_Pour.plist"},
    .dropAreaBelow = 230,
    .itemBelow = 150,
    .filledScale = 1,
    .pourSeconds = 1.9f,
    .lingerSeconds = 1,
};

// In the same order as the pours of kDrinks, since the chosen number picks from both.
constexpr Numbered<const char*, Dispensers::kChoices> kSplashes{
    "Phs7_Cherry_Splash_bluew.plist", "Phs7_Lemon_Splash_apple.plist", "Phs7_Pineapple_Splash_banan.plist",
    "Phs7_Grapes_Splash.plist",       "orange_splash.plist",           "Phs7_Straberry_Splash.plist"};

/// From each dispenser to where its stream starts.
constexpr Numbered<Vec2, Dispensers::kChoices> kSpouts{{{{10, -25}, {5, -25}, {0, -25}, {0, -25}, {0, -25}, {0, -25}}}};
/// How far to the right the hand and the item are while they are out of sight.
constexpr Vec2 kAway{800, 0};
/// The background's tag from when the choice is made, which is final.
constexpr int kChosen = 10;

// Dispenser 1 stands at x = 265 and dispenser 6 at 765.
constexpr Vec2 dispenserSpot(int number) { return {165 + 100 * number, 495}; }

}  // namespace

Dispensers::Dispensers(Counter& shared, const Recipe& design, Done filled)
    : Station(shared, "Phs7_SnackView_BG.png", std::move(filled)), recipe(design) {
    // The choice lives in the shared order, so one made earlier is cleared here. Until choose()
    // sets it, 0 stands for no dispenser, and neither dropArea() nor pour() may be used.
    chosen() = 0;
    place(this, recipe.machine);
    for (int n = 1; n <= kChoices; ++n) {
        dispensers[n] = place(this, {formatted(recipe.dispenser, n, 1), dispenserSpot(n)});
    }
    item = place(this, {recipe.item, item_Spot + kAway, 2});
    shadow = addShadow(item, {0, 15});
    // The item has z 2. The first half of the hand stays behind it and the second, at 5, goes in
    // front, so the hand seems to grip it.
    const Vec2 handSpot = item_Spot + Vec2{140, -10} + kAway;
    hand = {place(this, {"Phs7_Popcorn_Flavor_Machine_Hand_Part1.png", handSpot}),
            place(this, {"Phs7_Popcorn_Flavor_Machine_Hand_Part2.png", handSpot, 5})};

    slideIn();
}

void Dispensers::slideIn() {
    setPosition({1300, 0});
    // The arrows wait until the station has been at rest for half a second, 1.5 s after the start.
    run(moveTo({0, 0}, 1), wait(0.5f), call([this] {
            for (int n = 1; n <= kChoices; ++n) counter.arrows->mark(n, dispenserSpot(n) + Vec2{0, 70});
        }));
    counter.vocal_Node->run(wait(1), SoundAction(recipe.invitation, recipe.invitationSeconds));
}

Sprite* Dispensers::addToItem(std::string_view picture, Vec2 position) { return place(item, {picture, position, 2}); }

std::optional<Drag> Dispensers::touch(Vec2 finger) {
    // The tag is looked at again before each dispenser, so choose() ends the loop and a single
    // touch cannot choose two.
    for (int n = 1; n <= kChoices && background->tag() != kChosen; ++n) {
        if (dispensers[n]->box().contains(finger)) choose(n);
    }
    if (!canTake(item, finger)) return std::nullopt;
    counter.hint_Layer->HideHint();
    TapSound();
    // The tag is taken back in putBack() or in fill(), whichever ends the carrying.
    item->setTag(kBusy);
    return Drag{.move = [this](Vec2 point) { return carry(point); }, .release = [this] { putBack(); }};
}

void Dispensers::choose(int number) {
    TapSound();
    counter.arrows->putAway();
    // Has to come before showTheWay(), which works out the drop area from it.
    chosen() = number;
    background->setTag(kChosen);
    dispensers[number]->run(growTo(0.9f, 0.1f), growTo(1, 0.1f));

    playEffect("tool entry.mp3");
    item->run(moveBy(-kAway, 0.8f));
    // The hand lets go after 0.8 s, stays for 0.2 s and withdraws to where it started, which
    // takeAway() relies on.
    for (Sprite* half : hand) half->run(moveBy(-kAway, 0.8f), wait(0.2f), moveBy(kAway, 0.8f));
    playEffect(recipe.praise);
    showTheWay(1);
    // Longer than the 0.8 s the item needs to arrive.
    counter.scene->lockInput(1);
}

// For popcorn dispenser 3 at (465, 495) the corner is (445, 245), so the finger has to be between
// x 445 and 485 and between y 245 and 295.
Rect Dispensers::dropArea() const { return {dispenserSpot(chosen()) - Vec2{20, recipe.dropAreaBelow}, {40, 50}}; }

void Dispensers::showTheWay(float delay) {
    // The area is small, so the fingertip itself has to end in it.
    counter.hint_Layer->OneWayHintAnimation(delay, item_Spot, dropArea().centre() - HintAnimation::kSlidingFingertip);
}

bool Dispensers::carry(Vec2 finger) {
    item->setPosition(finger + kAboveFinger);
    // The finger decides, not the item, which is drawn away from it.
    const bool underneath = dropArea().contains(finger);
    shadow->setVisible(underneath);
    if (underneath) fill();
    return underneath;
}

void Dispensers::putBack() {
    item->setTag(kReady);
    sendHome(item, shadow, item_Spot);
    showTheWay(0.3f);
}

void Dispensers::fill() {
    playEffect("object place in tray.mp3");
    item->setTag(kReady);
    item->setScale(recipe.filledScale);
    // Takes 0.2 s, the same as the waits in pour(), so nothing flows before the item is in place.
    item->run(moveTo(dispenserSpot(chosen()) - Vec2{0, recipe.itemBelow}, 0.2f));
    pour();
    accompanyFilling();
    takeAway();
    // Called at once, while the animations still have seconds to run.
    done();
}

void Dispensers::pour() {
    const int n = chosen();
    dispensers[n]->run(wait(0.2f), ImageChange(formatted(recipe.dispenser, n, 2)), wait(2),
                       ImageChange(formatted(recipe.dispenser, n, 1)));
    auto* pour_Particle = place<Emitter>(this, {recipe.pours[n], kParked, 10});
    pour_Particle->run(wait(0.2f), placeAt(dispenserSpot(n) + kSpouts[n]), wait(recipe.pourSeconds), park());
    contents->setPicture(formatted(recipe.contents, n));
    // Fully visible after 0.2 + 2 = 2.2 s, which is kFull in takeAway().
    contents->run(wait(0.2f), fadeIn(2));
}

/// Once the pouring is over, the item and the hand meet where they parted, and leave together.
void Dispensers::takeAway() {
    constexpr float kFull = 2.2f;
    const float linger = recipe.lingerSeconds;
    item->run(wait(kFull), withSwish(moveTo(item_Spot, 0.5f)), wait(linger),
              withSwish(moveTo(item_Spot + kAway, 0.5f)));
    // The hand moves by a distance and the item to a fixed spot, because the item starts from
    // under whichever dispenser was chosen. Both take 0.5 s and so arrive together.
    for (Sprite* half : hand) half->run(wait(kFull), moveBy(-kAway, 0.5f), wait(linger), moveBy(kAway, 0.5f));
}

FlavorMachine::FlavorMachine(Counter& shared, Done filled) : Dispensers(shared, kFlavors, std::move(filled)) {
    constexpr const char* kPlain = "Phs7_Flavor_Machine_Flavor_Popcorn_Default.png";
    const Size size = item->size();
    const Vec2 heap{size.width / 2, size.height - 25};
    addToItem(kPlain, heap);
    // Lies over the plain popcorn at opacity 0, so the flavour seems to spread over it as it fades
    // in. The front of the bucket comes last and covers the lower part of both.
    contents = addToItem(kPlain, heap);
    contents->setOpacity(0);
    addToItem("Phs7_Popcorn_Machine_Popcorn_Bucket_Part1.png", size.centre());
}

void FlavorMachine::accompanyFilling() {
    // Four rounds of 0.42 s end about 1.9 s after the start, near the end of the pouring, and the
    // voice follows.
    counter.vocal_Node->run(wait(0.2f), repeat(4, SoundAction("flavour sprinkle .mp3", 0.42f)),
                            SoundAction("Hmm,Delicious.mp3", 1.69f));
}

DrinkMachine::DrinkMachine(Counter& shared, Done filled) : Dispensers(shared, kDrinks, std::move(filled)) {
    constexpr const char* kIce = "Phs7_Drink_Machine_Glass_Ice.png";
    const Size size = item->size();
    // Begins with the picture of drink 1, unseen at opacity 0; pour() sets the chosen one before
    // it fades in.
    contents = addToItem(formatted(kDrinks.contents, 1), size.centre());
    contents->setOpacity(0);
    iceInGlass = addToItem(kIce, {size.width / 2, size.height - 15});
    iceInGlass->hide();
    addToItem("Phs7_Drink_Machine_Drink_Bucket_Part1.png", size.centre());
    fallingIce = place(this, {kIce, item_Spot + Vec2{0, 900}, 10});
}

void DrinkMachine::accompanyFilling() {
    counter.vocal_Node->run(wait(0.2f), SoundAction("juice pour.mp3", 2));
    // The glass is back at its spot after 2.2 + 0.5 = 2.7 s, when the ice starts to fall. It lands
    // at 3 s, just as the ice in the glass appears and the splash begins.
    fallingIce->run(wait(2.7f), moveTo(item_Spot + Vec2{0, 70}, 0.3f), park());
    // The moves of -10, +15 and -5 cancel out, so the ice bobs and settles where it was placed.
    iceInGlass->run(wait(3), appear(), moveBy({0, -10}, 0.1f), moveBy({0, 15}, 0.1f), moveBy({0, -5}, 0.1f));
    Emitter* splash_Particle = placeStopped(this, {kSplashes[chosen()], {915, 375}, 10});
    splash_Particle->run(
        wait(3), together(ParticleReset(splash_Particle, 0.5f), SoundAction("ice cub drop in juice.mp3", 0.7f)));
}

}  // namespace cinema::snack

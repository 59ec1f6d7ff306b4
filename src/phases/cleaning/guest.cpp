/*
 * Plays one seated guest, who slides in, shows a wish in a thought bubble, idles, and reacts to
 * food, drink and glasses. What differs between guests lies in a table of roles, so the methods
 * share one flow and read names, areas and timings from role_. The kBusy tag marks a guest in the
 * middle of a meal and makes accepts() refuse items. Glasses are a slot that is shown or hidden on
 * the skeleton and its dark copy together.
 */
#include "phases/cleaning/guest.h"

#include "phases/common/dark_copy.h"
#include "phases/common/idling.h"

namespace cinema::cleaning {
namespace {

// A voice clip and the time that its step takes in a choreography.
struct Line {
    const char* file;
    float seconds;
};

// The animation starts together with the sound; the comment is spoken once the animation is over.
struct Meal {
    const char* sound;
    const char* animation;
    Line comment;
};

struct Manner {
    // idle() picks evenly among the five, so the gesture listed twice comes up two times in five.
    std::array<const char*, 5> gestures;
    const char* blink;
    const char* afterMeal;
    bool cheersAloud;  ///< Otherwise the happy voice is heard only after a meal.
};

// Index into gestures. Both manners must keep their happy animation there, since arrive() and
// idle() look it up by this number.
constexpr int kHappyGesture = 3;
constexpr Manner kLively{{"Down", "Left", "Right", "Idle_Happy_EB", "Right"}, "Idle_EB", "Idle_Happy_EB", true};
constexpr Manner kQuiet{{"Idle_Down", "Idle_Left", "Idle_Right", "Happy_Eb", "Idle_Right"}, "Idle_Eb", "Laugh", false};

// Added to the seat's position before the guest arrives: the seat at x 740 starts from x 1940.
constexpr Vec2 kOutside{1200, 0};
constexpr int kGuestZ = 10;
constexpr int kBubbleZ = 11;

}  // namespace

struct Guest::Role {
    Placement guest_Seat;
    Rect body_Rect;      ///< Where an item is taken.
    Rect head_Rect;      ///< Where a tap takes the glasses off.
    float bubbleHeight;  ///< Above the skeleton's origin.
    Manner manner;
    Line happy;
    Meal popcorn;
    Meal drink;
    const char* glassesSlot;
    const char* glassesLine;
    Vec2 eyes;  ///< Where the glasses fly from.
};

namespace {

// Indexed by the value of Who, so the order here must match that enum. An index past the end makes
// at() throw.
constexpr std::array kRoles{
    Guest::Role{
        .guest_Seat = {"Men_Sitting_Character", {740, 150}, kGuestZ},
        .body_Rect = {635, 300, 110, 250},
        .head_Rect = {635, 490, 110, 150},
        .bubbleHeight = 400,
        .manner = kLively,
        .happy = {"Men_Character_Sitting_happy.mp3", 1.59f},
        .popcorn = {"Men_Character_Sitting_popcorn.mp3", "Popcorn", {"Dady_popcorn_Tasty.mp3", 0.97f}},
        .drink = {"Men_Character_Sitting_cold_drink.mp3", "Cold_Drink", {"Dady_drink_Cool.mp3", 0.79f}},
        .glassesSlot = "das glasss",
        .glassesLine = "Dady_goggles_Awesome.mp3",
        .eyes = {685, 590},
    },
    Guest::Role{
        .guest_Seat = {"Sitting_girl", {500, 228}, kGuestZ, 0.5f},
        .body_Rect = {370, 300, 130, 250},
        .head_Rect = {370, 360, 130, 150},
        .bubbleHeight = 270,
        .manner = kLively,
        .happy = {"Sitting_girl_happy.mp3", 2.06f},
        .popcorn = {"Sitting_girl_eat.mp3", "Eat", {"Girl_popcorn_favourite one.mp3", 1.2f}},
        .drink = {"Sitting_girl_drink.mp3", "Drink", {"Girl_drink_yummy.mp3", 0.96f}},
        .glassesSlot = "Dirt-copy_0000_Goggles",
        .glassesLine = "Girl_goggles_lovely.mp3",
        .eyes = {440, 505},
    },
    Guest::Role{
        .guest_Seat = {"Mom_Sitting_Charactor", {260, -90}, kGuestZ, {-1, 1}},
        .body_Rect = {135, 300, 120, 230},
        .head_Rect = {135, 430, 120, 130},
        .bubbleHeight = 650,
        .manner = kQuiet,
        .happy = {"Mom_3_laugh.mp3", 1.77f},
        .popcorn = {"Mom_3_Sitting Character_1Extra_eat.mp3", "1Extra_Eat", {"Mom_popcorn_delicious.mp3", 1.15f}},
        .drink = {"Mom_3_Sitting Character_1Extra_Drink.mp3", "1Extra_Drink", {"Mom_drink_tasty.mp3", 0.86f}},
        .glassesSlot = "Dirt-copy_0000_Goggles",
        .glassesLine = "Mom_goggle_wow.mp3",
        .eyes = {210, 560},
    },
};

// Lasts as long as the line's stated seconds, so steps placed after it wait for the voice.
Action say(Line line) { return SoundAction(line.file, line.seconds); }

}  // namespace

Guest::Guest(Node* parent, Who who, Item wish) : role_(kRoles.at(static_cast<std::size_t>(who))), wish_(wish) {
    guest_Skeleton = place<Skeleton>(parent, role_.guest_Seat);
    guest_Skeleton->setPosition(role_.guest_Seat.position + kOutside);
    guest_Skeleton->setAnimation(role_.manner.blink, true);
    // The copy must exist before wearGlasses(), which changes the slot on both figures.
    guest_Shadow = addDarkCopy(guest_Skeleton, role_.guest_Seat.file);
    wearGlasses(false);
    addBubble(parent);
}

void Guest::addBubble(Node* parent) {
    // Placed by the seat, not by the guest's starting point, as the bubble does not slide in. For
    // the seat at (740, 150) with height 400 it stands at (640, 550), at scale 0 until arrive()
    // grows it.
    thought_Bubble = place(
        parent, {"Phse3_Object_Popup.png", role_.guest_Seat.position + Vec2{-100, role_.bubbleHeight}, kBubbleZ, 0});
    // With the anchor at the middle of the bottom edge, the bubble grows upwards from a fixed
    // point.
    thought_Bubble->setAnchor({0.5f, 0});
    const Vec2 middle = thought_Bubble->size().centre() + Vec2{0, 20};
    bubble_Item = place(thought_Bubble, {pictureOf(wish_), middle, 0, 0.6f});
    bubble_Sparkles = placeStopped(thought_Bubble, {"Phs3_Popup_Item_Done.plist", middle, 2});
    for (Sprite* sprite : {thought_Bubble, bubble_Item}) sprite->setTag(wish_);
}

void Guest::arrive() {
    const char* happy = role_.manner.gestures[kHappyGesture];
    // The guest sits after 0.8 + 0.5 = 1.3 s, which is the bubble's own wait below, so the two
    // delays must change together. A quiet guest waits out the animation in silence, which keeps
    // the skeleton busy just as the voice does for a lively one.
    guest_Skeleton->run(
        wait(0.8f), moveTo(role_.guest_Seat.position, 0.5f), SetAnimation(guest_Skeleton, happy),
        role_.manner.cheersAloud ? say(role_.happy) : wait(GetAnimationDuration(guest_Skeleton, happy)));
    thought_Bubble->run(wait(1.3f), together(growTo(1, 0.5f), SoundAction("Thinking pop up.mp3", 0.45f)));
}

void Guest::idle() {
    // Leaves arrivals, meals and their closing voices undisturbed.
    if (guest_Skeleton->busy()) return;
    const Manner& manner = role_.manner;
    const int gesture = randomBelow(static_cast<int>(manner.gestures.size()));
    if (gesture == kHappyGesture && manner.cheersAloud) playEffect(role_.happy.file);
    gestureThenIdle(guest_Skeleton, manner.gestures.at(gesture), manner.blink);
}

bool Guest::accepts(Item item, Vec2 finger) const {
    // Food and drink are taken whether or not they are the wish. Glasses are refused while a pair
    // is worn, and everything is refused during a meal.
    return role_.body_Rect.contains(finger) && guest_Skeleton->tag() != kBusy && !(item == Glasses && glasses_On);
}

// Does not repeat the checks of accepts(), so the caller has to ask that first.
void Guest::serve(Item item) {
    // wish_Done keeps a second helping of the wished item from closing the bubble again.
    if (item == wish_ && !wish_Done) closeBubble();
    if (item == Glasses) {
        wearGlasses(true);
        playEffect(role_.glassesLine);
        return;
    }
    const Meal& meal = item == Popcorn ? role_.popcorn : role_.drink;
    playEffect(meal.sound);
    // Drops what is left of an earlier meal's choreography, whose steps would otherwise mix with
    // the new one.
    guest_Skeleton->stopActions();
    guest_Skeleton->setTag(kBusy);
    guest_Skeleton->clearTracks();
    guest_Skeleton->setAnimation(meal.animation);
    guest_Skeleton->addAnimation(role_.manner.afterMeal);
    // The guest is ready again when the meal's animation ends, before the voices start, so another
    // item can be served while they speak. The skeleton still has actions running then, which
    // holds idle() back.
    guest_Skeleton->run(wait(GetAnimationDuration(guest_Skeleton, meal.animation)), TagChange(kReady),
                        together(say(role_.happy), say(meal.comment)));
}

void Guest::closeBubble() {
    wish_Done = true;
    // The item shrinks among its sparkles for 0.3 s, and the bubble waits that long before it
    // shrinks too. The item is the bubble's child, so shrinking both at once would hide this.
    bubble_Item->run(together(growTo(0, 0.3f), ParticleReset(bubble_Sparkles, 0.3f)));
    thought_Bubble->run(wait(0.3f), together(growTo(0, 0.3f), SoundAction("Panel Exit.mp3", 0.35f)));
}

void Guest::wearGlasses(bool on) {
    glasses_On = on;
    // The dark copy is changed as well, or its outline would no longer match the guest.
    for (Skeleton* figure : {guest_Skeleton, guest_Shadow}) (on ? ShowSlot : HideSlot)(figure, role_.glassesSlot);
}

bool Guest::takeGlassesOff(Vec2 finger, Sprite* flying) {
    // False tells the caller that the tap removed nothing, and leaves the flying sprite untouched.
    if (!glasses_On || !role_.head_Rect.contains(finger)) return false;
    playEffect("glare remove tap.mp3");
    wearGlasses(false);
    // A seat with a negative x scale faces the other way, so its glasses are flipped and fly left:
    // from x 210 to -590, where an unmirrored pair goes from 685 to 1485.
    const bool mirrored = role_.guest_Seat.scale.x < 0;
    flying->stopActions();  // another guest's pair may still be in the air
    flying->setFlippedX(mirrored);
    flying->setPosition(role_.eyes);
    flying->run(jumpBy({mirrored ? -800 : 800, 0}, 150, 0.5f), park());
    return true;
}

}  // namespace cinema::cleaning

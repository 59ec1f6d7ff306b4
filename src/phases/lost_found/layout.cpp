// Where everything in the lost-and-found room stands.
#include <numeric>

#include "phases/lost_found/lost_found_view.h"

namespace cinema {

// Indexed by object number from 1. An object starts here, and returns here when it is let go
// without being delivered.
const Numbered<Vec2, Phase3_Lost_Found_View::kObjects> Phase3_Lost_Found_View::home_Spots{{{
    {644, 28},  {634, 128}, {500, 156}, {382, 66},  {132, 30},  {677, 260}, {285, 320}, {453, 361},  // 1 to 8
    {283, 445}, {677, 476}, {280, 179}, {215, 110}, {577, 679}, {440, 692}, {120, 562}, {190, 423},  // 9 to 16
    {200, 259}, {548, 588}, {121, 174}, {252, 601}, {433, 264}, {542, 264}, {575, 371}, {680, 380},  // 17 to 24
    {371, 213}, {431, 456}, {552, 453}, {699, 711}, {432, 587}, {691, 578}, {104, 358},              // 25 to 31
}}};

// The order of the steps matters. The objects are shuffled before buildBubble reads the first of
// them, and the customers exist and one is chosen before customer() is used.
Phase3_Lost_Found_View::Phase3_Lost_Found_View() {
    // Fills in the numbers 1 to 31. Shuffled, they give requests in random order without asking
    // for the same object twice.
    std::iota(object_Order.begin(), object_Order.end(), 1);
    shuffleInPlace(object_Order);
    buildRoom();
    buildObjects();
    buildBubble();
    setCharacter();
    current_Customer = randomBetween(1, Customer::kCount);
    // The first customer only walks to the door. Stepping up and asking wait until the player
    // opens it, whereas later customers do it all in one go.
    customer()->run(walkToDoor());
    hint_Layer->BlinkHint({920, 410}, 0.5f);
    buildControls();

    // The idle animation goes to whoever is current at that moment, so it follows the change of
    // customers by itself.
    schedule(&Phase3_Lost_Found_View::char_Random_Anim, {.every = 1, .first = 1.5f});
    scheduleOnce(&Phase3_Lost_Found_View::Start_Vocal, 1);
    beginPlayAfter(2);
}

void Phase3_Lost_Found_View::Start_Vocal() { playEffect("Find your lost objects over here.mp3"); }

void Phase3_Lost_Found_View::buildRoom() {
    bg_Sprite = place(this, {"Phs3_BG.png", kFrameCentre});
    dust_Particles = place<Emitter>(this, {"Phs6_BG_DustyParticles.plist", kFrameCentre});
    table_Sprite = place(this, {"Phs3_Table.png", {981, 133}, 3});
    place(this, {"phase3_desk_bottle.png", {769, 310}, 3});
    place(this, {"phase3_desk_gift.png", {936, 304}, 3});
    // Depth 1 lies between the two depths of a customer, 0 behind the door and 2 before it.
    door_Sprite = place(this, {"Phs3_Door_Close.png", {915, 391}, 1});
    door_Sprite->setTag(kDoorClosed);
}

void Phase3_Lost_Found_View::buildObjects() {
    for (int n = 1; n <= kObjects; ++n) {
        table_Object[n] = place(this, {restingPicture(n), home_Spots[n], 3});
        table_Object[n]->setTag(n);
    }
    // Objects that overlap others are raised or lowered by one from the common depth of 3.
    for (const int inFront : {22, 9, 31, 11, 3}) table_Object[inFront]->setZ(4);
    for (const int behind : {14, 10, 6, 29}) table_Object[behind]->setZ(2);
    // Taken after the changes above, so that an object lifted to the carrying depth gets its own
    // one back, such as 4 for object 22.
    std::ranges::transform(table_Object, saved_Zorder.begin(), &Node::z);
}

void Phase3_Lost_Found_View::buildBubble() {
    // It starts at scale 0. The anchor at the middle of its lower edge makes it grow upwards from
    // there.
    object_Popup = place(this, {"Phse3_Object_Popup.png", {810, 550}, 5, 0});
    object_Popup->setAnchor({0.5f, 0});
    const Vec2 middle = object_Popup->size().centre() + Vec2{0, 20};
    // A child of the bubble, so it grows and shrinks with it. Picture and scale are set anew at
    // each request.
    request_Picture = place(object_Popup, {restingPicture(object_Order[0]), middle, 1, 0.4f});
    done_Particles = placeStopped(object_Popup, {"Phs3_Popup_Item_Done.plist", middle, 2});
}

void Phase3_Lost_Found_View::buildControls() {
    // The picture is a stand-by, since show_Object_Hint sets the right one. Until then the ghost
    // is parked and fully transparent.
    hint_Ghost = place(this, {liftedPicture(1), kParked, 100, 1.05f});
    hint_Ghost->setOpacity(0);
    addHintButton({70, 715}, kButtonScale);
    menu_Button = place(this, {"Setting_Menu.png", {170, 715}, 100, kButtonScale});
    progress_Bg = add<ProgressDisplay>(100);
    progress_Bg->setPosition({512, 830});  // above the top edge
}

}  // namespace cinema

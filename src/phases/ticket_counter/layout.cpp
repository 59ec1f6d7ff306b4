// Where everything at the ticket counter stands. The layer is squeezed, so the things at the sides move outwards.
#include "phases/ticket_counter/ticket_view.h"

namespace cinema {
namespace {

constexpr const char* kBoardTicket = "Phs2_Ticket_View_balnk_Ticket_Use.png";

// These three tables are indexed by Group, so their entries run class, seat, movie. The points are
// relative to the parent picture, not to the layer.
constexpr Numbered<Vec2, 3> kInBubble{{{{100, 150}, {70, 100}, {145, 95}}}};
constexpr Numbered<Vec2, 3> kOnTicket{{{{50, 60}, {165, 80}, {290, 80}}}};
constexpr Numbered<Vec2, 3> kOnGhost{{{{104, 123}, {155, 80}, {260, 80}}}};
constexpr Numbered<int, 10> kStackHeights{124, 121, 118, 115, 112, 109, 106, 103, 110, 107};

constexpr Numbered<Vec2, 3> kClassSpots{{{{54, 425}, {126, 431}, {199, 431}}}};
constexpr Numbered<Vec2, 2> kSeatSpots{{{{77, 298}, {185, 298}}}};
// Stamps 1 to 3 form the upper row and 4 to 6 the lower one.
constexpr Numbered<Vec2, 6> stamp_Spot{{{{809, 437}, {883, 437}, {956, 437}, {809, 290}, {883, 290}, {956, 290}}}};

// Both helpers push a spot away from the middle by I5_Width. Whatever is aimed at such a spot
// later needs the same shift, as the slot in shred() has.
Vec2 left(Vec2 spot) { return spot - Vec2{I5_Width, 0}; }
Vec2 right(Vec2 spot) { return spot + Vec2{I5_Width, 0}; }

}  // namespace

// The entries follow the order of Group. The drag states must neither overlap nor leave the space
// between kBlankTicket and kUnreadyTicket: classes take 2 to 4, seats 5 and 6, stamps 7 to 12.
// Adding a choice means moving each range after it, and the two ticket states too.
const Numbered<Phase2_Ticket_View::GroupLook, 3> Phase2_Ticket_View::kLooks{
    GroupLook{.choices = 3,
              .firstDragState = 2,
              .inBubble = "Phs2_Char_Popup_Ticket_Class_Text%d.png",
              .onPanel = "Phs2_Ticket_Class_Panel%d_1.png",
              .takenFromPanel = "Phs2_Ticket_Class_Panel%d_2.png",
              .inHand = "Phs2_Ticket_Class_Use%d.png",
              .onTicket = "Phs2_Ticket_Class_Text%d.png",
              .dropArea{30, -30, 60, 60}},
    GroupLook{.choices = 2,
              .firstDragState = 5,
              .inBubble = "Phs2_Char_Popup_Movie_Seat%d.png",
              .onPanel = "Phs2_Ticket_Seat_Panel%d_1.png",
              .takenFromPanel = "Phs2_Ticket_Seat_Panel%d_2.png",
              .inHand = "Phs2_Ticket_Seat_Panel_Use%d.png",
              .onTicket = "Phs2_Ticket_Seat_Use%d.png",
              .dropArea{-50, -50, 60, 60}},
    GroupLook{.choices = 6,
              .firstDragState = 7,
              .inBubble = "Phs2_Char_Popup_Movie_Ticket%d.png",
              .onPanel = "Phs2_Movie_Ticket_Stamp%d.png",
              .inHand = "Phs2_Movie_Ticket_Stamp_Use%d.png",
              .onTicket = "Phs2_Movie_Tickets%d.png",
              .dropArea{-40, -40, 80, 80}},
};

Phase2_Ticket_View::Phase2_Ticket_View() {
    // Shuffling the numbers 1 to 5 gives a random order in which no customer comes twice.
    shuffleInPlace(customer_Order);
    buildCounter();
    setCharacter();
    buildTickets();
    buildPanels();
    buildControls();

    // A hint takes about 2 s to play, so it is over before the next tick, 4 s later. Show_Hint()
    // uses nodes from buildTickets(), buildPanels() and buildControls(), all of which exist by the
    // first tick.
    schedule(&Phase2_Ticket_View::Show_Hint, {.every = 4, .first = 3});
    scheduleOnce(&Phase2_Ticket_View::Start_Vocal, 0.7f);
    schedule(&Phase2_Ticket_View::char_Random_Anim, {.every = 1, .first = 2});
    beginPlayAfter(2);

    if (isIphone5) {
        setScaleX(0.85f);
        // The background is a child of the squeezed layer and has to make up for it: 0.85 times
        // 1.25 is 1.0625, a little more than its full width.
        bg_Sprite->setScaleX(1.25f);
    }
}

void Phase2_Ticket_View::buildCounter() {
    bg_Sprite = place(this, {"Phs2_Ticket_View_BG.png", kFrameCentre});
    desk_Sprite = place(this, {"Phs2_DeskTable.png", kFrameCentre, 5, {1.25f, 1}});
    voice_Node = place(this, {"", {512, 272}, 5, {1.05f, 1}});
    ticket_Screen = place(this, {"Phs2_Ticket_View_BG_Ticket_Screen.png", {513, 299}, 5});

    thought_Bubble = place(this, {"Phs2_Char_Thinking_Popup.png", {235, 576}, 0, 0});
    // With the anchor in its corner, the bubble grows out of that point and shrinks back into it.
    // It starts at scale 0, so it is not seen until something enlarges it.
    thought_Bubble->setAnchor({0, 0});
    for (const Group group : kGroups) {
        wish_Item[group] = place(thought_Bubble, {formatted(kLooks[group].inBubble, 1), kInBubble[group]});
    }
}

void Phase2_Ticket_View::buildTickets() {
    basket_Sprite = place(this, {"Phs2_Ticket_View_Blank_Ticket_Basket.png", left({127, 98}), 5});
    board_Ticket = placeHidden(this, {kBoardTicket, kBoardSpot, 5});
    // One above kCarriedZ, so the ghost passes in front of the real ticket.
    ghost_Ticket = placeHidden(this, {kBoardTicket, kBoardSpot, kCarriedZ + 1});
    for (const Group group : kGroups) {
        const std::string picture = formatted(kLooks[group].onTicket, 1);
        // As children of the ticket, the items move, shrink and disappear with it. Each stays
        // hidden until it is put on, and Show_Hint() reads that visibility as the state of the
        // ticket.
        ticket_Item[group] = placeHidden(board_Ticket, {picture, kOnTicket[group], 5});
        // The ghost's items are not hidden themselves; they appear and vanish with ghost_Ticket.
        // hintHandOver() replaces these first pictures.
        ghost_Item[group] = place(ghost_Ticket, {picture, kOnGhost[group], 5});
    }
    sticker_Peel = add<ProgressTimer>(20, "Phs2_Ticket_Class_Use1.png", ProgressTimer::Sweep::Anticlockwise);
    sticker_Peel->setPosition(kParked);

    basket_Ticket[kCarriedBlank] = place(this, {kBasketTicket, kParked, 5});
    // The stack is built from 10 down to 1, so number 1, which has the greatest height, is added
    // last. Number 11 is the carried blank and has no place in the stack.
    for (int n = kStackHeights.count(); n >= 1; --n) {
        basket_Ticket[n] = place(this, {kBasketTicket, left({127, kStackHeights[n]}), 5});
    }

    // The depths 7 and 5 leave 6 free for the ticket, which shred() slides down between the two
    // parts.
    shredder_Part[1] = place(this, {"Phs2_Recycle_Machine_Part1.png", right({913, 50}), 7});
    shredder_Part[2] = place(this, {"Phs2_Recycle_Machine_Part2.png", right({913, 50}), 5});
}

void Phase2_Ticket_View::buildPanels() {
    // The covers lie at depth 6, in front of the stickers and stamps at depth 5.
    panel_Cover = {place(this, {"Phs2_Movie_Ticket_Stamp_Cover.png", right({877, 399}), 6}),
                   place(this, {"Phs2_Movie_Ticket_Stamp_Cover.png", right({877, 256}), 6}),
                   place(this, {"Phs2_Ticket_Class_Panel_Cover.png", left({119, 400}), 6}),
                   place(this, {"Phs2_Ticket_Seat_Panel_Cover.png", left({120, 261}), 6})};
    // One loop serves all three groups. The count checks keep the shorter ones within their
    // arrays: at n = 3 a class sticker is still added, but no seat.
    for (int n = 1; n <= movie_Stamp.count(); ++n) {
        movie_Stamp[n] = addPanelItem({kMovie, n}, right(stamp_Spot[n]));
        if (n <= class_Sticker.count()) class_Sticker[n] = addPanelItem({kClass, n}, left(kClassSpots[n]));
        if (n <= seat_Sticker.count()) seat_Sticker[n] = addPanelItem({kSeat, n}, left(kSeatSpots[n]));
    }
    class_Proxy = place(this, {"Phs2_Ticket_Class_Panel1_1.png", kParked, 20});
    seat_Proxy = place(this, {"Phs2_Ticket_Class_Panel2_1.png", kParked, 20});
    stamp_Proxy = place(this, {"Phs2_Ticket_Class_Panel3_1.png", kParked, 20});
    // The stamp is placed by the middle of its lower edge, unlike the two sticker proxies.
    stamp_Proxy->setAnchor({0.5f, 0});
}

Sprite* Phase2_Ticket_View::addPanelItem(Item item, Vec2 position) {
    Sprite* sprite = place(this, {formatted(kLooks[item.group].onPanel, item.number), position, 5});
    // The random wait keeps the items from all hopping at the same moment.
    sprite->run(wait(randomSeconds(0.5f, 0.3f)), hop(40, 0.3f));
    return sprite;
}

void Phase2_Ticket_View::buildControls() {
    addHintButton(right({850, 710}), 1);
    // Depth 100 keeps the ghost in front of tickets, panels and proxies.
    hint_Ghost = place(this, {kBasketTicket, kParked, 100});
    progress_Bg = add<ProgressDisplay>(100);
    progress_Bg->setPosition({620, 740});
    progress_Bg->parkSparkle();
    shred_Particles = place<Emitter>(this, {"Phs2_PaperShredding.plist", kParked, 20});
    item_Particles = place<Emitter>(this, {"itemOnTicket.plist", kParked, 20});
    handover_Particles = place<Emitter>(this, {"Phs2_Popup_itemOnTray.plist", kParked, 20});
    menu_Button = place(this, {"Setting_Menu.png", right({950, 710}), 100});
}

// The number must lie within the group's choices, as nothing is checked here. itemUnderFinger()
// tests it before calling.
Sprite* Phase2_Ticket_View::panelItem(Item item) const {
    const auto [group, n] = item;
    return group == kClass ? class_Sticker[n] : group == kSeat ? seat_Sticker[n] : movie_Stamp[n];
}

Sprite* Phase2_Ticket_View::proxyOf(Group group) const {
    return group == kClass ? class_Proxy : group == kSeat ? seat_Proxy : stamp_Proxy;
}

}  // namespace cinema

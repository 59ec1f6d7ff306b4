// The hint: a ghost of the next thing to move glides twice along the way that it has to go.
#include "phases/ticket_counter/ticket_view.h"

namespace cinema {
namespace {

struct ItemHint {
    const char* voice;
    Vec2 target;
    // The ghost's scale at the start of each glide. It grows to 1 on the way, so a stamp goes from
    // 0.6 to 1.
    float restScale;
};
constexpr Numbered<ItemHint, 3> kItemHints{ItemHint{"Select the powermet.mp3", {430, 295}, 1},
                                           ItemHint{"Select your seat.mp3", {492, 295}, 1},
                                           ItemHint{"Select your movie.mp3", {580, 300}, 0.6f}};

}  // namespace

// Called by the timer from the constructor and by pressHint(). The tests go from an empty board to
// a full ticket, so groupToHint() is reached only while at least one item is missing.
void Phase2_Ticket_View::Show_Hint() {
    if (hint_Ghost->busy() || drag_State != kNothing) return;
    if (ticket_Step == Step::LayBlank) return hintBlank();
    if (std::ranges::all_of(ticket_Item, &Node::visible)) return hintHandOver();
    hintItem(groupToHint());
}

void Phase2_Ticket_View::hintBlank() {
    hint_Ghost->setPicture(kBasketTicket);
    glideGhost(basket_Ticket[1]->position(), {512, 308}, 1);
}

void Phase2_Ticket_View::hintHandOver() {
    first_Customer = false;
    for (const Group group : kGroups) {
        // The tag holds the number of the item that was put on, so the ghost looks like the
        // player's own ticket.
        ghost_Item[group]->setPicture(formatted(kLooks[group].onTicket, ticket_Item[group]->tag()));
    }
    const Vec2 board = board_Ticket->position();
    ghost_Ticket->stopActions();
    ghost_Ticket->show();
    ghost_Ticket->setOpacity(150);
    arrange(*ghost_Ticket, board, 1);
    // Each round ends hidden, at full scale and back on the board, so the second starts like the
    // first.
    ghost_Ticket->run(
        repeat(2, appear(), together(moveTo({530, 550}, 1), growTo(0.5f, 1)), vanish(), growTo(1, 0), placeAt(board)));
}

/// The first group that is not on the ticket yet; when the player has asked, any of them, and the narrator names it.
Phase2_Ticket_View::Group Phase2_Ticket_View::groupToHint() {
    const auto missing = [this](Group group) { return !ticket_Item[group]->visible(); };
    // Dereferencing the result needs a missing group, which Show_Hint() has made sure of. The
    // random loop below ends for the same reason.
    if (!hint_Request) return *std::ranges::find_if(kGroups, missing);
    Group group = pickOne(kGroups);
    while (!missing(group)) group = pickOne(kGroups);
    playEffect(kItemHints[group].voice);
    hint_Request = false;
    return group;
}

void Phase2_Ticket_View::hintItem(Group group) {
    const ItemHint& hint = kItemHints[group];
    // Number 1 stands for the whole group: the hint shows which kind of item comes next, not which
    // one the customer wishes for.
    hint_Ghost->setPicture(formatted(kLooks[group].inHand, 1));
    if (group == kMovie) hint_Ghost->setScale(hint.restScale);
    if (!proxyOf(group)->busy()) glideGhost(panelItem({group, 1})->position(), hint.target, hint.restScale);
}

void Phase2_Ticket_View::glideGhost(Vec2 from, Vec2 to, float restScale) {
    hint_Ghost->setOpacity(0);
    hint_Ghost->setPosition(from);
    // Two glides of one second each. The steps of zero length put opacity, scale and place back
    // between them.
    hint_Ghost->run(repeat(2, together(moveTo(to, 1), fadeIn(0.1f), growTo(1, 1)), fadeOut(0), growTo(restScale, 0),
                           placeAt(from)));
}

}  // namespace cinema

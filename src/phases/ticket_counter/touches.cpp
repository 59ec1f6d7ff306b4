// What a touch at the ticket counter picks up, and who carries it from there.
#include "phases/ticket_counter/ticket_view.h"

namespace cinema {

bool Phase2_Ticket_View::onTouchesBegan(const Touch& touch) {
    touch_Point = toLocal(touch);
    pressMenu();
    // The first handler that returns true ends the chain, so one touch starts at most one thing. A
    // board ticket that is still moving blocks all four, the hint button included.
    if (!board_Ticket->busy()) pressHint() || takeBlank() || takeTicket() || takeItem();
    return true;
}

void Phase2_Ticket_View::onTouchesMoved(const Touch& touch) {
    touch_Point = toLocal(touch);
    if (drag_State != kNothing) {
        hint_Ghost->stopActions();
        hint_Ghost->setOpacity(0);
        if (drag_State == kBlankTicket) {
            carryBlank();
        } else if (const auto item = heldItem()) {
            carryItem(*item);
        } else {
            carryTicket();
        }
    }
    // Read after the carrying, because shredding or handing over clears drag_State; the buttons
    // then come back within the same move.
    setButtonsVisible(drag_State == kNothing);
}

void Phase2_Ticket_View::onTouchesEnded(const Touch& touch) {
    touch_Point = toLocal(touch);
    show_All_Button();
    if (drag_State == kNothing) return;
    playEffect("object go to its place.mp3");
    if (drag_State == kBlankTicket) {
        returnBlank();
    } else if (const auto item = heldItem()) {
        returnItem(*item);
    } else {
        returnTicket();
    }
    // Longer than the 0.2 s that returnTicket() needs to bring the ticket back.
    lockInput(0.5f);
    drag_State = kNothing;
}

bool Phase2_Ticket_View::pressHint() {
    // While a hint is playing the press is not consumed, and the touch goes on to the other
    // handlers.
    if (!touches(hint_Button) || hint_Ghost->busy()) return false;
    TapSound();
    hint_Request = true;
    Show_Hint();
    return true;
}

std::optional<Phase2_Ticket_View::Item> Phase2_Ticket_View::itemUnderFinger() const {
    for (int n = 1; n <= movie_Stamp.count(); ++n) {
        for (const Group group : kGroups) {
            if (n <= kLooks[group].choices && touches(panelItem({group, n}))) return Item{group, n};
        }
    }
    return std::nullopt;
}

std::optional<Phase2_Ticket_View::Item> Phase2_Ticket_View::heldItem() const {
    for (const Group group : kGroups) {
        // Reverses firstDragState. State 6 gives 5 for classes, which is too high, then 6 - 5 + 1
        // = 2, so seat 2 is held. States 1, 13 and 14 fit no group, which is how callers tell
        // tickets from items.
        const int n = drag_State - kLooks[group].firstDragState + 1;
        if (n >= 1 && n <= kLooks[group].choices) return Item{group, n};
    }
    return std::nullopt;
}

}  // namespace cinema

// Carrying the ticket off the board: into the shredder, or to the customer's bubble, where only a matching one is
// taken.
#include "phases/ticket_counter/ticket_view.h"

namespace cinema {

bool Phase2_Ticket_View::takeTicket() {
    if (!board_Ticket->visible() || !touches(board_Ticket)) return false;
    TapSound();
    board_Ticket->setZ(kCarriedZ);
    board_Ticket->run(growTo(1.05f, 0.1f), growTo(1, 0.1f));
    // Readiness is settled once per pick-up. All three flags must be set and a customer must still
    // be waiting, because customer_Index stands at Customer::kCount + 1 after the last one.
    const bool ready = std::ranges::all_of(item_Matched, std::identity{}) && customer_Index <= Customer::kCount;
    drag_State = ready ? kReadyTicket : kUnreadyTicket;
    if (!ready) hint_Layer->BlinkHint(shredder_Part[1]->position() + Vec2{50, 50});
    return true;
}

void Phase2_Ticket_View::carryTicket() {
    board_Ticket->setPosition(touch_Point + kAboveFinger);
    // shred() sets drag_State to kNothing, so both tests for kReadyTicket below fail in this same
    // call and a ticket in the shredder is not handed over as well.
    if (touches(shredder_Part[1])) shred();
    if (drag_State == kReadyTicket) {
        ghost_Ticket->stopActions();
        ghost_Ticket->hide();
    }

    if (!board_Ticket->box().intersects(thought_Bubble->box())) {
        // Once the ticket has been away from the bubble, the customer soon minds it again.
        bg_Sprite->stopActions();
        bg_Sprite->run(wait(0.5f));
    } else if (drag_State == kReadyTicket) {
        handOver();
    } else {
        refuse();
    }
}

void Phase2_Ticket_View::returnTicket() {
    hint_Layer->HideHint();
    board_Ticket->setScale(1);
    board_Ticket->run(moveTo(kBoardSpot, 0.2f));
}

void Phase2_Ticket_View::shred() {
    playEffect("ticket put in machine.mp3");
    ticket_Step = Step::LayBlank;
    hint_Layer->HideHint();
    item_Matched = {};
    for (Sprite* item : ticket_Item) item->run(wait(1), vanish());

    // The shredder is shifted by the same I5_Width in buildTickets(), so the slot has to move with
    // it.
    const int slotX = 930 + I5_Width;
    // Ends the pulse from takeTicket(), which could otherwise go on changing the scale that is set
    // below.
    board_Ticket->stopActions();
    board_Ticket->setZ(6);  // between the shredder's back and its front
    arrange(*board_Ticket, {slotX, 280}, {0.35f, 1});
    // The ticket is busy for 1.6 s, and onTouchesBegan() picks nothing up meanwhile. The particles
    // start and stop with the slide.
    board_Ticket->run(wait(0.1f), moveBy({0, -250}, 1.5f), vanish(), placeAt({520, 295}));
    shred_Particles->run(wait(0.1f), placeAt({slotX, 185}), wait(1.5f), park());
    drag_State = kNothing;
}

void Phase2_Ticket_View::refuse() {
    // The wait on bg_Sprite is a timer. Without it, each move over the bubble would sound the
    // refusal again. It lasts 7 s, but a move outside the bubble replaces it with 0.5 s.
    if (bg_Sprite->busy() || customer_Index > Customer::kCount) return;
    playEffect("wrong tap (1).mp3");
    bg_Sprite->run(wait(7));
    thought_Bubble->run(repeat(2, pop()));
}

void Phase2_Ticket_View::handOver() {
    playEffect("ticket give to customer.mp3");
    ticket_Step = Step::LayBlank;
    first_Customer = false;
    ++basket_Index;
    unschedule(&Phase2_Ticket_View::Show_Hint);

    board_Ticket->stopActions();
    board_Ticket->run(moveTo({545, 525}, 0.1f), growTo(0, 0.2f), vanish());
    thought_Bubble->stopActions();
    thought_Bubble->run(
        wait(1), together(sequence(growTo(1.1f, 0.1f), growTo(0, 0.2f)), SoundAction("Thinking pop up.mp3", 0.4f)));
    for (const Group group : kGroups) {
        ticket_Item[group]->run(wait(0.3f), vanish());
        wish_Item[group]->stopActions();
        wish_Item[group]->run(wait(0.5f), together(rotateBy(360, 0.5f), growTo(0, 0.5f)));
    }
    handover_Particles->restart();
    handover_Particles->setPosition({680, 678});
    playEffect("event complete Sparkle.mp3");

    increase_Progress();
    // customer_Order counts from 0 and customer_Skeleton from 1: for the third customer called,
    // customer_Index is 3 and the entry read is customer_Order[2].
    thankAndLeave(customer_Skeleton[customer_Order[customer_Index - 1]]);
    scheduleOnce(&Phase2_Ticket_View::char_Come_Action, 2);
    lockInput(2);
    // Further moves of the same finger now carry nothing, and lifting it does not send the ticket
    // back to the board.
    drag_State = kNothing;
}

void Phase2_Ticket_View::increase_Progress() {
    // With five customers each ticket adds 20, so the fifth brings the total to 100. The division
    // is exact for five; a count that does not divide 100 would fall short.
    progress_Bg->rise(100 / Customer::kCount);
    if (!progress_Bg->full()) return;
    celebrateAndLeave();
    menu_Button->run(forever(growTo(1.1f, 0.2f), growTo(1, 0.2f)));
}

}  // namespace cinema

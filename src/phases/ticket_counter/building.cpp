// Making a ticket: a blank goes from the basket to the board, then stickers and a stamp go on it, each judged at once.
#include "phases/ticket_counter/ticket_view.h"

namespace cinema {
namespace {

constexpr std::array kPraise{"Awesome.mp3", "Good Job.mp3", "Good.mp3", "Great.mp3", "Perfect.mp3"};

/// From the middle of the board.
constexpr Rect kBlankDropArea{-40, -40, 120, 120};

}  // namespace

bool Phase2_Ticket_View::takeBlank() {
    // A ticket on the board blocks a second one. The first basket picture is the touch target,
    // whichever blank basket_Index points to.
    if (board_Ticket->visible() || !touches(basket_Ticket[1])) return false;
    hint_Layer->HideHint();
    TapSound();
    drag_State = kBlankTicket;
    // The blank in the stack is hidden and the carried one takes its exact place, so it looks as
    // if the same ticket were lifted.
    basket_Ticket[basket_Index]->hide();
    basket_Ticket[kCarriedBlank]->setPosition(basket_Ticket[basket_Index]->position());
    basket_Ticket[kCarriedBlank]->setZ(kCarriedZ);
    arrange(*board_Ticket, kBoardSpot, 1);
    return true;
}

void Phase2_Ticket_View::carryBlank() {
    Sprite* blank = basket_Ticket[kCarriedBlank];
    blank->setPosition(touch_Point + kAboveFinger);
    // The finger is tested, not the blank drawn at an offset from it. On either axis it may be
    // from 40 below the board spot to 80 beyond it: an offset of 50 lands, one of -50 does not.
    if (!kBlankDropArea.contains(touch_Point - kBoardSpot)) return;

    // Clears what the previous ticket carried, so that the new one starts out blank.
    for (Sprite* item : ticket_Item) item->hide();
    playEffect("ticket put on board.mp3");
    blank->run(jumpTo(kBoardSpot, 50, 0.3f), park());
    // The wait equals the 0.3 s of the blank's jump, so the real ticket appears just as the
    // carried one is parked.
    board_Ticket->run(wait(0.3f), appear(), growTo(1.2f, 0.1f), growTo(1, 0.1f));
    ticket_Step = Step::Fill;
    // The board ticket stays invisible for the first 0.3 s, when takeBlank() would still accept
    // another blank. The lock covers that gap.
    lockInput(1);
    appreciation_Vocal();
    drag_State = kNothing;
}

void Phase2_Ticket_View::returnBlank() {
    Sprite* inStack = basket_Ticket[basket_Index];
    basket_Ticket[kCarriedBlank]->run(moveTo(inStack->position(), 0.2f), park());
    inStack->run(wait(0.2f), appear());
}

bool Phase2_Ticket_View::takeItem() {
    const auto item = itemUnderFinger();
    if (!item) return false;
    if (!board_Ticket->visible()) {
        // A blank ticket comes first. The guided customer has the periodic hint to say so.
        if (!first_Customer) hint_Layer->OneWayHintAnimation(0, basket_Ticket[1]->position(), {512, 320});
        return false;
    }
    // The guided customer wishes for number 1 in each group, as showWishes() sets it, so no other
    // number can be picked up.
    if (first_Customer && item->number != 1) return false;

    const GroupLook& look = kLooks[item->group];
    TapSound();
    // The state encodes group and number together: number 1 gives the group's firstDragState,
    // number 3 the state two after it. The states of a group must therefore be consecutive and in
    // item order.
    drag_State = static_cast<DragState>(look.firstDragState + item->number - 1);
    proxyOf(item->group)->setPicture(formatted(look.inHand, item->number));
    proxyOf(item->group)->setPosition(touch_Point + Vec2{0, 40});
    // Some groups leave a different picture on the panel, the others an empty place. returnItem()
    // makes the same choice to undo it.
    if (look.takenFromPanel) {
        panelItem(*item)->setPicture(formatted(look.takenFromPanel, item->number));
    } else {
        panelItem(*item)->hide();
    }
    return true;
}

void Phase2_Ticket_View::carryItem(Item item) {
    proxyOf(item.group)->setPosition(touch_Point + kAboveFinger);
    // The item's position is relative to the ticket, so it is converted to the space of the
    // ticket's parent before it is compared with the finger.
    const Vec2 slot = board_Ticket->toParent().apply(ticket_Item[item.group]->position());
    if (!kLooks[item.group].dropArea.contains(touch_Point - slot)) return;

    switch (item.group) {
        case kClass: putClassSticker(item.number, slot); break;
        case kSeat: putSeatSticker(item.number, slot); break;
        case kMovie: putStamp(item.number, slot); break;
    }
    judge(item);
    // Long enough for the slower moves: the class sticker peels for 0.8 s, and the stamp needs 0.3
    // + 0.3 + 0.4 = 1 s to get back to the panel.
    lockInput(item.group == kSeat ? 0.6f : 1);
    drag_State = kNothing;
}

void Phase2_Ticket_View::returnItem(Item item) {
    const GroupLook& look = kLooks[item.group];
    proxyOf(item.group)->run(moveTo(panelItem(item)->position(), 0.2f), park());
    // The panel picture comes back only after the 0.2 s glide, when the carried copy is parked, so
    // the two are not seen together.
    panelItem(item)->run(wait(0.2f),
                         look.takenFromPanel ? ImageChange(formatted(look.onPanel, item.number)) : appear());
}

void Phase2_Ticket_View::putClassSticker(int number, Vec2 slot) {
    class_Proxy->setPosition(kParked);
    sticker_Peel->setPicture(formatted(kLooks[kClass].inHand, number));
    // Each peel drains to 0, so it has to be filled again before the next one.
    sticker_Peel->setPercent(100);
    sticker_Peel->setPosition({410, 260});
    sticker_Peel->run(fillTo(0, 0.8f), park());
    logLine(formatted("Prg_Ticket_Class POSX%f ,Prg_Ticket_Class POSY%f", slot.x, slot.y));

    ticket_Item[kClass]->show();
    ticket_Item[kClass]->setPicture(formatted(kLooks[kClass].onTicket, number));
    ticket_Item[kClass]->setPosition({60, 85});
    item_Particles->run(SoundAction("sticker put.mp3", 0.6f));
    sparkleAt(slot, 0.6f);
}

void Phase2_Ticket_View::putSeatSticker(int number, Vec2 slot) {
    seat_Proxy->setPosition(kParked);
    ticket_Item[kSeat]->show();
    ticket_Item[kSeat]->setPicture(formatted(kLooks[kSeat].onTicket, number));
    ticket_Item[kSeat]->run(pop());
    playEffect("sticker put.mp3");
    sparkleAt(slot, 0.35f);
}

void Phase2_Ticket_View::putStamp(int number, Vec2 slot) {
    playEffect("stamp.mp3");
    stamp_Proxy->setPosition({605, 235});
    stamp_Proxy->run(growTo({1, 0.8f}, 0.3f), growTo(1, 0.3f), moveTo(movie_Stamp[number]->position(), 0.4f), park());
    // Waits out the 1 s that stamp_Proxy takes to press, rise and travel back, then replaces it on
    // the panel.
    movie_Stamp[number]->run(wait(1), appear());
    ticket_Item[kMovie]->run(wait(0.5f), ImageChange(formatted(kLooks[kMovie].onTicket, number)), appear());
    ticket_Item[kMovie]->run(pop());
    sparkleAt(slot, 0.5f);
}

void Phase2_Ticket_View::sparkleAt(Vec2 slot, float delay) {
    // The emitter is moved to the slot for 0.5 s and parked again; the caller's delay lets the
    // sticker or stamp land first.
    item_Particles->run(wait(delay), together(sequence(placeAt(slot), wait(0.5f), park()),
                                              SoundAction("event complete Sparkle.mp3", 1.3f)));
}

void Phase2_Ticket_View::judge(Item item) {
    ticket_Item[item.group]->setTag(item.number);
    // Compares the number with the tag that showWishes() left on the wish: item 2 against wish 3
    // is wrong. A wrong item stays on the ticket, and a later one of the same group overwrites
    // both its tag and this result.
    item_Matched[item.group] = wish_Item[item.group]->tag() == item.number;
    if (item_Matched[item.group]) {
        appreciation_Vocal();
    } else {
        playEffect("That's Wrong.mp3");
    }
}

void Phase2_Ticket_View::appreciation_Vocal() { playEffect(pickOne(kPraise)); }

}  // namespace cinema

/*
 * Fills in a ticket to match the customer's bubble, one drag per move. Each move compares the
 * bubble with the ticket on the board, lays a blank if there is none, puts on the first item that
 * differs, and hands the ticket over once all three groups agree.
 */
#include "players/ticket_counter.h"

#include "engine/log.h"

namespace cinema {
namespace ticket_counter {
namespace {

constexpr float kSqueeze = 0.85f;

void makeMove(Player& player) {
    if (!player.see("Phs2_Char_Thinking_Popup.png")) return;
    const auto onBoard = ticket(player);
    if (!onBoard) return layBlank(player);
    if (onBoard->busy) return;
    for (const Group& group : {kClass, kSeat, kMovie}) {
        const int wish = wished(player, group);
        // A group with no wish and nothing on the ticket gives 0 on both sides and is passed over.
        if (onTicket(player, group) != wish) return put(player, group, wish);
    }
    carryTicketTo(player, "Phs2_Char_Thinking_Popup.png");
    player.lift();
}

}  // namespace

std::optional<SeenNode> ticket(const Player& player) {
    for (const SeenNode& node : player.seeAll("Phs2_Ticket_View_balnk_Ticket_Use.png")) {
        if (node.opacity == 255) return node;
    }
    return std::nullopt;
}

int wished(const Player& player, const Group& group) {
    const auto wish = player.see(group.inBubble);
    return wish ? numberIn(*wish) : 0;
}

int onTicket(const Player& player, const Group& group) {
    for (const SeenNode& node : player.seeAll(group.onTicket)) {
        if (node.tag != Node::kNoTag) return numberIn(node);  // the ghost's items have no tags
    }
    return 0;
}

void layBlank(Player& player) {
    const Rect basket = player.see("Phs2_Ticket_View_Blank_Ticket_Basket.png").value().box;
    player.drag(basket.centre() + Vec2{0, 25}, {520, 320});
}

void put(Player& player, const Group& group, int number) {
    const auto item = player.see(formatted(group.onPanel, number));
    const auto onBoard = ticket(player);
    if (!item || !onBoard) return;
    // Only x is squeezed: the class item, with drop point {115, 72}, lands 97.75 right of the
    // ticket's box.x and 72 from its box.y.
    player.drag(item->box.centre(),
                {onBoard->box.x + group.dropPoint.x * kSqueeze, onBoard->box.y + group.dropPoint.y});
}

void carryTicketTo(Player& player, const char* picture) {
    // Throws if no ticket is on the board. The finger stays down afterwards, so the caller must
    // lift.
    player.press(ticket(player).value().box.centre());
    player.slideTo(player.see(picture).value().box.centre());
}

}  // namespace ticket_counter

const JobPlayer kTicketCounter{"ticket_counter", "LevelScreen_Ticket_house.png", ticket_counter::makeMove};

}  // namespace cinema

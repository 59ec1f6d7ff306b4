// The moves of the ticket counter, for its player and for tests that need them in another order.
#pragma once

#include "players/jobs.h"

namespace cinema::ticket_counter {

struct Group {
    const char* inBubble;  ///< Patterns to look for.
    const char* onTicket;
    const char* onPanel;  ///< A printf pattern for the item's number, giving a pattern to look for.
    Vec2 dropPoint;       ///< In the ticket's own space.
};

inline constexpr Group kClass{"Phs2_Char_Popup_Ticket_Class_Text?.png",
                              "Phs2_Ticket_Class_Text?.png",
                              "Phs2_Ticket_Class_Panel%d_?.png",
                              {115, 72}};
inline constexpr Group kSeat{
    "Phs2_Char_Popup_Movie_Seat?.png", "Phs2_Ticket_Seat_Use?.png", "Phs2_Ticket_Seat_Panel%d_?.png", {145, 60}};
inline constexpr Group kMovie{
    "Phs2_Char_Popup_Movie_Ticket?.png", "Phs2_Movie_Tickets?.png", "Phs2_Movie_Ticket_Stamp%d.png", {290, 80}};

/// The ticket on the board, not its ghost.
std::optional<SeenNode> ticket(const Player& player);
/// The number that the bubble shows, or that the ticket carries; 0 for none.
int wished(const Player& player, const Group& group);
int onTicket(const Player& player, const Group& group);

void layBlank(Player& player);
void put(Player& player, const Group& group, int number);
/// Presses on the ticket and carries it to the middle of a picture, without lifting.
void carryTicketTo(Player& player, const char* picture);

}  // namespace cinema::ticket_counter

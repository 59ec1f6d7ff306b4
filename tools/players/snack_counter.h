// What a player can see and do at the snack counter.
#pragma once

#include "players/jobs.h"

namespace cinema::snack_counter {

/// Works like `kSnackCounter`, but welcomes each new customer where that one presses the done button.
extern const JobPlayer kStayingOn;

/// Serves that many customers without leaving. It ends with the next one waiting.
[[nodiscard]] bool playRounds(Player& player, int rounds);

/// The customer who has walked up after a hand-over.
std::optional<SeenNode> waitingCustomer(const Player& player);
/// Carries the bucket or the glass along under all six dispensers, so that the chosen one fills it.
void holdUnderDispensers(Player& player);
/// The key of the card machine that is to be pressed.
std::optional<SeenNode> litKey(const Player& player);

}  // namespace cinema::snack_counter

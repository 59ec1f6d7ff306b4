// The moves of the poster contest, for its player and for tests that need them in another order.
#pragma once

#include "players/jobs.h"

namespace cinema::photo_contest {

inline constexpr const char* kHome = "Setting_Menu.png";
inline constexpr const char* kDone = "Setting_Done.png";
inline constexpr const char* kClose = "Setting_Close.png";
inline constexpr const char* kPlay = "Phase1_Judge_Panel_Popup_Play.png";

/// Turns pages and changes the category as needed, then taps the thumb, and waits for the input each time.
bool pick(Player& player, int category, int item);
/// The item of that category that is on the stars or the poster; 0 for none.
int worn(const Player& player, int category);

}  // namespace cinema::photo_contest

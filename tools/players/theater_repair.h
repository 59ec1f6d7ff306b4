// The theater repair's landmarks, for its player and for tests that take the repairs in another order.
#pragma once

#include "players/jobs.h"

namespace cinema::theater_repair {

/// A place in the hall that needs mending, by its pictures.
struct Repair {
    const char* damage;   ///< In the hall, until it is mended.
    const char* closeUp;  ///< The background of its view.
    Vec2 spot;
};

inline constexpr Repair kStair{"Phs5_Stair_Repair_Damage.png", "Phs5_Stair_Repair_BG.png", {960, 380}};
inline constexpr Repair kSeat{"Phs5_MV_Chair_Damage.png", "Phs5_Seat_Fix_BG.png", {680, 340}};
inline constexpr Repair kProjector{"Phs5_MV_Screen2.png", "Phs5_Projector_Fix_BG.png", {290, 640}};

// The backgrounds of the popups.
inline constexpr const char* kSprings = "Phs5_Seat_Fix_Spring_BG.png";
inline constexpr const char* kGerms = "Phs5_Stair_Repair_Germs_Popup_BG.png";
inline constexpr const char* kWires = "Phs5_Screen_View_Wire_Connect_Popup_BG.png";
inline constexpr const char* kReel = "Phase5_Popup_Roll.png";
inline constexpr const char* kGlass = "Phase5_Popup_Lens.png";

inline constexpr const char* kUncutTape = "Phs5_Stair_Strip?.png";

}  // namespace cinema::theater_repair

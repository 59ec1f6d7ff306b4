// What the contest's views have in common. They are all shown and hidden by their scale.
#pragma once

#include "helpers/stagecraft.h"

namespace cinema::photo_contest {

inline constexpr const char* kFlashBurst = "flashCamera.plist";

inline bool isUp(const Node* view) { return view->scale().x > 0; }
/// A popup answers the player only once it has come to rest.
inline bool isOpen(const Node* popup) { return popup && isUp(popup) && !popup->busy(); }

inline Action showAfter(float seconds) { return sequence(wait(seconds), growTo(1, 0)); }
inline Action hideAfter(float seconds) { return sequence(wait(seconds), growTo(0, 0)); }

/// A full-frame picture, widened so that it still fills the squeezed scene.
inline Sprite* placeBackdrop(Node* view, std::string_view picture) {
    return place(view, {picture, kFrameCentre, 0, {isIphone5 ? 1.25f : 1, 1}});
}

/// Dims whatever lies behind a popup.
inline void placeShade(Node* popup) { place(popup, {"PopUp_Bg.png", kFrameCentre, 0, 2})->setOpacity(220); }

}  // namespace cinema::photo_contest

// The camera's picture in its frame, over the dimmed studio.
#include "phases/photo_contest/capture_popup.h"

namespace cinema::photo_contest {

CapturePopup::CapturePopup() {
    setScale(0);
    placeShade(this);
    // Placed before the frame at the same depth, so the frame's edge covers the picture's.
    captured_Photo = place(this, {"", {510, 354}, 0, {0.67f, 0.63f}});
    place(this, {"Phs1_PhotoView_Capture_Popup.png", kFrameCentre});
    capture_Close = place(this, {"Setting_Close.png", {840, 595}});
}

void CapturePopup::open(const std::string& picture) {
    captured_Photo->setPicture(picture);
    // Set before the wait, so the popup counts as open while it is still invisible.
    open_ = true;
    run(wait(1.5f), together(growTo(1, 0.5f), SoundAction("Sparkle 2.mp3", 1.02f)));
}

// Only reports the press and animates the button. Closing is left to the caller.
bool CapturePopup::pressClose(Vec2 finger) {
    if (!capture_Close->box().contains(finger)) return false;
    TapSound();
    capture_Close->run(pop());
    return true;
}

void CapturePopup::close() {
    open_ = false;
    // Ends an opening that may still be running, which would otherwise work against the shrinking.
    stopActions();
    run(growThrough({1.1f, 0}, 0.2f));
}

}  // namespace cinema::photo_contest

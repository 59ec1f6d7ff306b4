#pragma once

#include "helpers/stagecraft.h"

namespace cinema {

// Tags that mark a button's or an item's state.
inline constexpr int kReady = 1;
inline constexpr int kBusy = 10;

/// Marks a button as ready, and lets it swell every two to three seconds from the scale that it has now.
void beckon(Node* button);

/// What every job has: a menu button and a back key that lead to the hub.
class Phase : public GameLayer {
public:
    /// Silences the job and fades to the hub.
    void navigate();

protected:
    /// Listens for touches, but holds them and the back key back for the first seconds.
    void beginPlayAfter(float seconds);

    /// If the finger is on the menu button: locks the input for good, and pops the button back to `rest`; the job
    /// is left `linger` seconds after that.
    bool pressMenu(Scale rest = 1, float linger = 0);
    void onKeyReleased(KeyCode key) override;

    /// The job's buttons make way while something is carried.
    void show_All_Button() { setButtonsVisible(true); }
    void hide_All_Button() { setButtonsVisible(false); }
    virtual void setButtonsVisible(bool visible) { menu_Button->setVisible(visible); }

    Sprite* menu_Button = nullptr;
};

}  // namespace cinema

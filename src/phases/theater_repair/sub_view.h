// The close-up of one repair, and the popups that open over it. Each owns its nodes, so closing it drops them all.
#pragma once

#include "phases/theater_repair/stage.h"

namespace cinema::theater_repair {

class Popup;

class SubView : public Layer {
public:
    /// Gives the touch to the popup, if there is one, or else to the parts under repair.
    void touch(Vec2 finger);

    /// From the step that will open a popup until that popup has closed.
    bool popup_Open() const { return popupComing_ || popup_; }
    /// Takes the popup away at once, unfinished. False when there is none.
    bool dismissPopup();

    Stage& stage;

protected:
    /// `repaired` is called when the last step is done.
    SubView(Stage& stage, std::function<void()> repaired);

    virtual void touchParts(Vec2 finger) = 0;
    /// The popup has been closed before its task was done.
    virtual void popupAbandoned() {}

    void expectPopup() { popupComing_ = true; }
    /// Opens a popup, and calls `solved` when its task is done.
    template <std::derived_from<Popup> T, class View>
    void open(void (View::*solved)()) {
        stage.letGo();
        stage.back_Button->show();
        popupComing_ = false;
        popup_ = add<T>(kPopupZ, *this, [this, solved] { (static_cast<View*>(this)->*solved)(); });
    }

    const std::function<void()> repaired_;

private:
    friend class Popup;
    static constexpr int kPopupZ = 200;

    Weak<Popup> popup_;
    bool popupComing_ = false;
};

class Popup : public Layer {
public:
    virtual void touch(Vec2 finger);

protected:
    /// It starts at no size.
    Popup(SubView& view, std::function<void()> solved);

    virtual void touchItems(Vec2 finger) = 0;
    /// What the close button does once it has answered the press.
    virtual void close();

    void addCloseButton(Vec2 position, int z = 10);
    /// Grows over a dimmed view and says its line, while the input waits.
    void presentWith(const char* voice, float seconds);

    // The two ways out. The popup stops counting as open at once, and is removed when `exit` has run.
    void leaveSolved(Action exit, float lockSeconds);
    void leaveUnsolved(Action exit, float lockSeconds);
    /// Swells, then shrinks to nothing.
    static Action popAway(float soundSeconds = 0.35f);

    Stage& stage;

private:
    void leave(Action exit, float lockSeconds);

    SubView& view_;
    const std::function<void()> solved_;
    Sprite* closeButton_ = nullptr;
};

/// Shrinks a view or popup to nothing, with its sound.
Action shrinkAway(float seconds, float soundSeconds);

}  // namespace cinema::theater_repair

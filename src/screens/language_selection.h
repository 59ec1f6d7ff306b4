#pragma once

#include "engine/menu.h"

namespace cinema {

/// A popup of flags, to be added in front of a screen. Picking one stores its language and starts the title screen
/// afresh.
class LanguageSelection final : public Layer {
public:
    LanguageSelection();

    /// Closes the popup, and lets the host show its promotions again.
    void removeFromParentTHIS();

private:
    // No touch gets past the popup.
    bool onTouchesBegan(const Touch& /*touch*/) override { return true; }
    bool swallowsTouches() const override { return true; }

    void addButton(const std::string& picture, Vec2 position, std::function<void()> act);
    void choose(int language);
    void restartTitle();

    Menu* menu = nullptr;
};

}  // namespace cinema

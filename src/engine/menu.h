#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"

namespace cinema {

/// A picture in a `Menu` that acts when the finger lifts on it.
class MenuItem : public Sprite {
public:
    MenuItem(const std::string& picture, std::function<void(MenuItem&)> onTap)
        : Sprite(picture), onTap_(std::move(onTap)) {}

    void activate() { onTap_(*this); }

private:
    std::function<void(MenuItem&)> onTap_;
};

/// A layer of `MenuItem` children. It keeps the touches that begin on one of them from the layers behind.
class Menu : public Layer {
public:
    Menu() { listenForTouches(); }

private:
    bool onTouchesBegan(const Touch& touch) override { return shown() && itemAt(touch); }
    void onTouchesEnded(const Touch& touch) override;
    bool swallowsTouches() const override { return true; }

    MenuItem* itemAt(const Touch& touch) const;
};

}  // namespace cinema

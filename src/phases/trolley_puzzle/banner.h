#pragma once

#include "engine/label.h"
#include "helpers/stagecraft.h"

namespace cinema {

/// A panel with a few words that drops in over the shaded board, bounces, and is hauled up again.
class Banner final : public Node {
public:
    Banner();

    /// It is gone again after 2.2 s.
    void announce(const std::string& words);

private:
    Sprite* banner_Shade = nullptr;
    Sprite* banner_Panel = nullptr;
    Label* level_Label = nullptr;
};

}  // namespace cinema

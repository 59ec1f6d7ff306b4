#pragma once

#include "engine/sprite.h"
#include "helpers/numbered.h"

namespace cinema {

/// Ten bobbing arrows that mark where a held item can go. They wait off screen until they are wanted.
class GuideArrows : public Node {
public:
    GuideArrows();

    /// Puts one of the arrows, numbered from 1, at a point. Unturned, it points down.
    void mark(int arrow, Vec2 position, float degrees = 0);
    void putAway(int arrow);
    void putAway();

private:
    Numbered<Sprite*, 10> arrows_;
};

}  // namespace cinema

#pragma once

#include <vector>

#include "engine/sprite.h"

namespace cinema {

/// Bobbing arrows that mark where a held item can go. They wait off screen until they are wanted.
class GuideArrows : public Node {
public:
    explicit GuideArrows(int count = 10, Scale scale = 1);

    /// Puts one of the arrows, numbered from 1, at a point. Unturned, it points down.
    void mark(int arrow, Vec2 position, float degrees = 0);
    void putAway(int arrow);
    void putAway();

private:
    std::vector<Sprite*> arrows_;
};

}  // namespace cinema

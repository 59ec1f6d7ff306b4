// The podium, on which the player's poster climbs to its place. The place is pure luck: nothing is scored.
#pragma once

#include "phases/photo_contest/props.h"

namespace cinema::photo_contest {

class ResultPanel final : public Layer {
public:
    /// Opens at once. Without a picture the player's frame is empty.
    explicit ResultPanel(const std::string& picture);

    bool pressClose(Vec2 finger);

private:
    void buildPodium();
    void awardPlace();
    void awardStars();
    void celebrate();

    int result_Rank = 0;  ///< 0 is the best.
    Sprite* result_Close = nullptr;
    std::array<Sprite*, 3> result_Poster{};
    std::array<Sprite*, 3> result_Coin{};
    /// One above each place. Those from the last place up to the player's light up.
    std::array<Sprite*, 3> result_Star{};
};

}  // namespace cinema::photo_contest

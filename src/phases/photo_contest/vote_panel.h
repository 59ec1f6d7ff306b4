// Five times the player chooses between two rival posters, and sees how everybody else voted.
#pragma once

#include "engine/label.h"
#include "phases/photo_contest/props.h"

namespace cinema::photo_contest {

class VotePanel final : public Layer {
public:
    VotePanel();

    /// Takes the judges' place, with no pair on offer yet.
    void open();
    /// Draws the next pair and slides it in.
    void vote_Panel_Sticker_Effect();
    /// Casts a vote if the finger is on a poster at rest, or on its like button. The pair leaves 2 s later.
    bool vote(Vec2 finger);
    bool allVotesCast() const { return vote_Count == vote_Heart.count(); }

private:
    /// One half of the pair.
    struct Rival {
        Vec2 anchor;
        Vec2 wings;  ///< Where the poster waits, off screen.
        int percent = 0;
        Sprite* photo = nullptr;
        Sprite* like = nullptr;
        Sprite* sticker = nullptr;
        Label* percentLabel = nullptr;

        void show(int design, int share);
        bool takes(Vec2 finger) const;
    };

    Rival addRival(Vec2 anchor, float toWings);
    void slidePair(Vec2 Rival::*destination, float delay);
    void cheer(const Rival& chosen);
    void vote_Panel_Sticker_Go_Effect(const Rival& chosen);
    void fillHeart();

    int vote_Count = 0;
    Rival left;
    Rival right;
    Numbered<Sprite*, 5> vote_Heart;
    Sprite* vote_Check_Mark = nullptr;
    std::array<Emitter*, 4> vote_Flash{};
    Emitter* vote_Popcorn = nullptr;
};

}  // namespace cinema::photo_contest

// The job's first task: four strips of tape across the stair, and the scissors that cut them.
#pragma once

#include "phases/theater_repair/stage.h"

namespace cinema::theater_repair {

/// It draws nothing itself, and is busy while the sound of a cut lasts.
class Tape final : public Node {
public:
    /// The strips hang in `hall`, and the scissors fly in. `cleared` is called when the last strip is cut.
    Tape(Stage& stage, Node* hall, std::function<void()> cleared);

    bool pickScissors(Vec2 finger);
    bool cut() const { return done(scissor_Sprite); }
    void fadeAway();

private:
    void scissor_Anim();
    void hintScissors(float delay);
    bool moveScissors(Vec2 finger);
    void snip(int strip);
    void returnScissors();

    Stage& stage_;
    const std::function<void()> cleared_;
    Sprite* scissor_Sprite = nullptr;
    Numbered<Sprite*, 4> tape_Strips;
};

}  // namespace cinema::theater_repair

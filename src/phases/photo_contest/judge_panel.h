// The four judges, who send the player off to vote and afterwards count down to the result.
#pragma once

#include "engine/label.h"
#include "phases/photo_contest/props.h"

namespace cinema::photo_contest {

class JudgePanel final : public Layer {
public:
    JudgePanel();

    /// Takes the studio's place after its photo, and shows the card with the Play button.
    void askForVotes();
    bool pressPlay(Vec2 finger);
    /// Takes that card away, for when the judges are seen again.
    void stopAsking();
    /// Thanks the player, then shows the card with the countdown.
    void announceResults();
    void judge_Count321();
    /// Keeps the judges from beginning a line that they were about to say, when the job is left.
    void hush();

    /// Gives everybody something new to do, once the head judge has finished.
    void judge_Random_Anim();

private:
    enum Card { kKeepVoting = 1, kThankYou, kResults };

    void addJudges();
    void addCards();
    void judge_Panel_Vocal();

    EffectId judge_Vocal_Id = 0;

    std::array<Skeleton*, 4> judge_Skeleton{};
    Numbered<Sprite*, kResults> judge_Popup;
    Sprite* judge_Play_Button = nullptr;
    Label* countdown_Label = nullptr;  ///< Its tag is the number that it shows.
};

}  // namespace cinema::photo_contest

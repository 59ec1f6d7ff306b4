// Where the judges sit, how they fidget, and the three cards that they show.
#include "phases/photo_contest/judge_panel.h"

#include "phases/common/lettering.h"

namespace cinema::photo_contest {
namespace {

// Builds a panel with four animated judges and three cards, and keeps it at scale 0 until it is
// wanted. Asking for votes reveals the panel, then the card with the Play button and a spoken
// line; a press on Play cuts that line off and reports back, leaving the change of view to the
// caller. Announcing the results follows a thank-you card with a countdown card, which moves one
// step per call. The judges' fidgets run apart from the cards and are paced by the first judge
// alone.
constexpr const char* kBlink = "Idle_EB";
constexpr const char* kCardSound = "Thinking pop up.mp3";
constexpr Scale kCardScale = 0.8f;
constexpr int kCountFrom = 3;

struct Judge {
    Placement placement;
    const char* firstAnimation = kBlink;
    bool hasPopcorn = false;
};

/// The head judge comes first.
constexpr std::array kJudges{
    Judge{{"judge_char_1", {427, 70}, 5}, kBlink, true},
    Judge{{"Theater_Girl", {222, 69}, 5, 0.6f}},
    Judge{{"judge_char_3", {850, -150}, 5}},
    Judge{{"new_judge_2", {672, 90}, 5}, "Idle_Eb", true},
};

// One row is picked for all the judges at once. The entries of `busyFor` follow the order of
// `kJudges`.
struct Fidget {
    const char* headJudgePlays;  ///< The others only blink.
    /// For each judge, the head judge's animation for whose length he or she counts as busy.
    std::array<const char*, kJudges.size()> busyFor;
};

constexpr std::array kFidgets{
    Fidget{"Idle_EB", {"Idle_EB", "Idle_EB", "Idle_EB", "Idle_Eb"}},
    Fidget{"Idle_EB2", {"Idle_Happy_EB", "Idle_EB", "Down", "Idle_Left"}},
    Fidget{"Idle_EB3", {"Down", "Idle_Down", "Left", "Idle_Right"}},
    Fidget{"Idle", {"Idle", "Idle", "Idle", "Idle"}},
};

struct Lettering {
    float belowTop;
    float size;
    Size dimensions{300, 150};
    Align align = Align::Start;
};

// Measures down from the card's top edge: on a card 400 high, a `belowTop` of 180 puts the label
// at height 220, halfway across.
Label* write(Sprite* card, const std::string& text, const Lettering& lettering) {
    TextStyle style = goldLetters(lettering.size);
    style.dimensions = lettering.dimensions;
    style.horizontal = lettering.align;
    auto* label = card->add<Label>(0, text, style);
    label->setPosition({card->size().width / 2, card->size().height - lettering.belowTop});
    return label;
}

Action popUp(float seconds) { return together(growTo(kCardScale, seconds), SoundAction(kCardSound, 0.44f)); }

}  // namespace

JudgePanel::JudgePanel() {
    setScale(0);
    placeBackdrop(this, "Phase1_Judge_Panel_Bg.png");
    addJudges();
    addCards();
}

void JudgePanel::addJudges() {
    // The skeletons go straight into `judge_Skeleton`, whose size of 4 is written out in the
    // header and must grow with `kJudges`. The first one becomes `front()`, which
    // `judge_Random_Anim` takes for the head judge.
    std::ranges::transform(kJudges, judge_Skeleton.begin(), [this](const Judge& judge) {
        auto* skeleton = place<Skeleton>(this, judge.placement);
        skeleton->setAnimation(judge.firstAnimation);
        if (judge.hasPopcorn) HideSlot(skeleton, "Popcorn");
        return skeleton;
    });
}

void JudgePanel::addCards() {
    // The three cards share one spot, so one has to shrink before the next grows.
    for (Sprite*& card : judge_Popup) card = place(this, {"Phase1_Judge_Panel_Popup.png", {495, 200}, 50, 0});

    const Vec2 underWords = judge_Popup[kKeepVoting]->size().centre() - Vec2{0, 45};
    judge_Play_Button = place(judge_Popup[kKeepVoting], {"Phase1_Judge_Panel_Popup_Play.png", underWords});
    judge_Play_Button->run(forever(growThrough({1.1f, 1}, 0.2f)));
    write(judge_Popup[kKeepVoting], "keep voting for others meanwhile judges will evaluate your design!",
          {140, 30, {330, 190}});
    write(judge_Popup[kThankYou], "thank you for voting!", {100, 55});
    Label* results_Label = write(judge_Popup[kResults], "results In..", {100, 55});
    countdown_Label = write(judge_Popup[kResults], std::to_string(kCountFrom),
                            {.belowTop = 180, .size = 115, .align = Align::Centre});
    for (Label* label : {results_Label, countdown_Label}) label->setTag(kCountFrom);
}

void JudgePanel::askForVotes() {
    // The panel appears after 2 seconds and the voice starts at 2.6, while the card is growing
    // between 2.5 and 2.7.
    run(showAfter(2), wait(0.6f), call(this, &JudgePanel::judge_Panel_Vocal));
    judge_Popup[kKeepVoting]->run(wait(2.5f), popUp(0.2f));
}

void JudgePanel::judge_Panel_Vocal() {
    judge_Vocal_Id = playEffect("Keep voting for others meanwhile judges will evaluate your design.mp3");
}

bool JudgePanel::pressPlay(Vec2 finger) {
    constexpr Size kReach{80, 80};
    const Sprite* card = judge_Popup[kKeepVoting];
    // The button is a child of the card, so its position must be brought into the panel's
    // coordinates before it is compared with the finger.
    const Vec2 button = card->toParent().apply(judge_Play_Button->position());
    // The reach is a fixed square, 40 to each side of the button, and does not shrink with the
    // card. The card's own box is therefore tested as well.
    if (!card->box().contains(finger) || !Rect(button - kReach.centre(), kReach).contains(finger)) return false;
    TapSound();
    judge_Play_Button->run(pop());
    stopEffect(judge_Vocal_Id);
    return true;
}

void JudgePanel::stopAsking() { judge_Popup[kKeepVoting]->setScale(0); }

void JudgePanel::announceResults() {
    playEffect(kCardSound);
    playEffect("Thank you for voting.mp3");
    // This takes 0.3 + 2 + 0.2 = 2.5 seconds, exactly the wait of the results card, which then
    // grows in the same spot.
    judge_Popup[kThankYou]->run(growTo(kCardScale, 0.3f), wait(2), growTo(0, 0.2f));
    judge_Popup[kResults]->run(wait(2.5f), popUp(0.3f), SoundAction("Results in three two one.mp3", 3.31f));
}

void JudgePanel::judge_Count321() {
    // The card already shows 3, so the first call gives 2 and the second 1. Further calls stay at
    // 1.
    const int number = std::max(1, countdown_Label->tag() - 1);
    countdown_Label->setTag(number);
    countdown_Label->setText(std::to_string(number));
}

void JudgePanel::hush() {
    // The line about voting waits among the panel's own actions and the spoken countdown among
    // those of the results card, so both have to be stopped.
    stopActions();
    judge_Popup[kResults]->stopActions();
}

void JudgePanel::judge_Random_Anim() {
    Skeleton* headJudge = judge_Skeleton.front();
    // The timer calls far more often than a fidget ends. The waits started below are what keep the
    // judges busy, and only the head judge's holds back the next round.
    if (headJudge->busy()) return;
    const Fidget fidget = pickOne(kFidgets);
    headJudge->clearTracks();
    for (std::size_t n = 0; n < judge_Skeleton.size(); ++n) {
        Skeleton* judge = judge_Skeleton[n];
        judge->addAnimation(judge == headJudge ? fidget.headJudgePlays : kBlink);
        judge->run(wait(GetAnimationDuration(headJudge, fidget.busyFor[n])));
    }
}

}  // namespace cinema::photo_contest

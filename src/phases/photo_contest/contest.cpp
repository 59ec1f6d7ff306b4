// The contest from the done button to the podium: judges, votes, judges again, result.
#include "phases/photo_contest/photo_view.h"

namespace cinema {

using namespace photo_contest;

namespace {

constexpr float kViewChangeLock = 2.5f;
// Covers x from 250 to 950 and y from 100 to 768.
constexpr Rect kPosterRegion{250, 100, 700, 668};

}  // namespace

// Each step but the last names its successor in nextStep, so the button and the timers need not
// know how far the contest has come.
void Phase1_PhotoView::change_View() {
    // A button and a timer lead to the same step; whichever comes first takes it.
    unschedule(&Phase1_PhotoView::change_View);
    switch (nextStep) {
        case Step::MeetJudges: return meetJudges();
        case Step::Vote: return beginVotes();
        case Step::ReturnToJudges: return returnToJudges();
        case Step::CountDown: return countDown();
    }
}

void Phase1_PhotoView::meetJudges() {
    camera_Button->run(wait(0.2f), growTo(0, 0.2f), TagChange(kReady));
    playEffect("Panel Exit.mp3");
    playEffect("ready for the upcoming movie.mp3");
    photo_Layer->wardrobe()->slideOut();
    photo_Layer->takePhoto();
    photo_Layer->run(hideAfter(2));
    judge_Panel->askForVotes();

    nextStep = Step::Vote;
    // The judges speak for up to 9.5 seconds. The button can cut this short once the input lock of
    // 2.5 seconds is over.
    scheduleOnce(&Phase1_PhotoView::change_View, 9.5f);
    lockInput(kViewChangeLock);
}

void Phase1_PhotoView::beginVotes() {
    menu_Button->run(wait(0.5f), growTo(1, 0.2f), TagChange(kReady));  // it ends the votes early
    judge_Panel->run(hideAfter(0.5f));
    vote_Panel->open();
    offerPairAfter(1);

    nextStep = Step::ReturnToJudges;
    lockInput(kViewChangeLock);
}

void Phase1_PhotoView::offerPairAfter(float seconds) {
    scheduleOnce("next pair", seconds, [this] { vote_Panel->vote_Panel_Sticker_Effect(); });
}

void Phase1_PhotoView::castVote() {
    // A touch that casts no vote changes nothing, and the pair stays on offer.
    if (!vote_Panel->vote(touch_Point)) return;
    photo_Layer->clickCamera(0.1f);
    if (!vote_Panel->allVotesCast()) return offerPairAfter(2.5f);
    playEffect("Thank you for your Paities Vote.mp3");
    // The lock covers nearly all of the wait for the timer below, so further touches do not
    // disturb the change back to the judges.
    lockInput(2.4f);
    scheduleOnce(&Phase1_PhotoView::change_View, 2.5f);
}

void Phase1_PhotoView::returnToJudges() {
    vote_Panel->run(hideAfter(0.5f));
    judge_Panel->stopAsking();
    // The call comes after the panel has appeared, by which time nextStep below is already
    // CountDown. The judges therefore go on to the result without a press.
    judge_Panel->run(showAfter(0.5f), call(this, &Phase1_PhotoView::change_View));
    menu_Button->setTag(kBusy);
    menu_Button->run(wait(0.1f), growTo(0, 0.2f));

    nextStep = Step::CountDown;
    lockInput(kViewChangeLock);
}

void Phase1_PhotoView::countDown() {
    constexpr float kBackInStudio = 7;
    judge_Panel->announceResults();
    // The count starts at 4.9 seconds and goes on every 0.7, so it is over before the studio
    // returns at 7.
    schedule("count", {.every = 0.7f, .first = 4.9f, .repeats = 2}, [this] { judge_Panel->judge_Count321(); });
    judge_Panel->run(hideAfter(kBackInStudio));
    photo_Layer->run(showAfter(kBackInStudio));
    photo_Layer->wardrobe()->slideIn(kBackInStudio);
    // The done button shows for a moment before the result, and must not start another contest.
    menu_Button->setTag(kBusy);
    menu_Button->run(wait(kBackInStudio), growTo(1, 0.2f));
    // The extra 0.2 seconds let the studio come back first, because the result begins by
    // photographing it.
    scheduleOnce(&Phase1_PhotoView::create_Result_Panel, kBackInStudio + 0.2f);
}

void Phase1_PhotoView::create_Result_Panel() {
    menu_Button->setPicture("Setting_Menu.png");
    menu_Button->setZ(kHomeButton);
    menu_Button->setTag(kReady);
    // The button is now the home button, but stays parked until returnToStudio brings it to the
    // corner.
    menu_Button->setPosition(kParked);
    playEffect("win_contest_music.mp3");
    // Taken before the result panel is added, which would otherwise cover the poster. The lamp is
    // left out too.
    const std::string picture = photograph(kPosterRegion, {photo_Layer->lamp()});
    playEffect("Posters is ready for the next movie.mp3");
    result_Panel = add<ResultPanel>(0, picture);
}

void Phase1_PhotoView::closeResult() {
    // The panel is removed by its own last action, after 0.2 + 0.1 + 0.2 = 0.5 seconds, just as
    // the camera button starts to grow back.
    result_Panel->run(wait(0.2f), growTo(1.1f, 0.1f), growTo(0, 0.2f),
                      call(this, &Phase1_PhotoView::remove_Result_Panel));
    camera_Button->run(wait(0.5f), growTo(1, 0.1f));
}

void Phase1_PhotoView::remove_Result_Panel() {
    result_Panel->removeFromParent();
    // Cleared with the removal, so that the pointer does not outlive the panel.
    result_Panel = nullptr;
}

void Phase1_PhotoView::leaveResult() {
    closeResult();
    // This has to come before navigate is scheduled, or it would cancel that as well. The second's
    // delay leaves time for the panel to close.
    unscheduleAll();
    Touch_Disable();
    scheduleOnce(&Phase::navigate, 1);
}

/// The player may go on dressing up and taking photos, and leaves by the home button.
void Phase1_PhotoView::returnToStudio() {
    closeResult();
    // Put in place at scale 0, so that it grows in the corner and is not seen jumping there.
    arrange(*menu_Button, topRight(), 0);
    menu_Button->run(wait(0.3f), growTo(1, 0.2f));
    lockInput(0.5f);
}

}  // namespace cinema

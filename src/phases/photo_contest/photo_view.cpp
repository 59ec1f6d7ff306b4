// Sets the views up, and hands each touch and the back key to the one that is showing.
#include "phases/photo_contest/photo_view.h"

namespace cinema {

using namespace photo_contest;

namespace {

// Builds the studio, the judges, the voting view and the capture popup as layers of one scene,
// with the buttons above them and the particles on top. A touch is stored in `touch_Point`,
// offered to the two buttons, and only then passed to the popup or view that is showing. The views
// report what was pressed, and this class decides what follows.
constexpr int kOverStudio = 20;

}  // namespace

Phase1_PhotoView::Phase1_PhotoView() {
    particle_Layer = add<ParticleSetup>(1000);
    create_PhotoView();
    create_Judge_Panel();
    create_Vote_Panel();
    menu_Button = place(this, {"Setting_Menu.png", topRight(), kHomeButton});
    camera_Button = place(this, {"Setting_Save.png", topRight() - Vec2{0, 100}, 100});
    if (isIphone5) setScaleX(0.85f);
    beginPlayAfter(2.5f);
}

void Phase1_PhotoView::create_PhotoView() {
    photo_Layer = add<Studio>(0);
    capture_Popup = add<CapturePopup>(kOverStudio);
}

void Phase1_PhotoView::create_Judge_Panel() {
    judge_Panel = add<JudgePanel>(kOverStudio);
    // The views' timers are the scene's, so that leaving ends them all.
    schedule("fidget", {.every = 1}, [this] { judge_Panel->judge_Random_Anim(); });
}

void Phase1_PhotoView::create_Vote_Panel() { vote_Panel = add<VotePanel>(kOverStudio); }

bool Phase1_PhotoView::onTouchesBegan(const Touch& touch) {
    touch_Point = toLocal(touch);
    if (!pressTopRight() && !pressCamera()) touchView();
    return true;
}

bool Phase1_PhotoView::pressTopRight() {
    if (!touches(menu_Button) || menu_Button->tag() == kBusy) return false;
    playEffect("Other button.mp3");
    // The z alone tells the two buttons apart, so a change of picture must go with a change of z.
    if (menu_Button->z() == kDoneButton) {
        change_View();
    } else {
        // Leaving waits half a second for the button's animation, and no touch may start anything
        // else meanwhile.
        Touch_Disable();
        scheduleOnce(&Phase::navigate, 0.5f);
    }
    menu_Button->stopActions();
    menu_Button->setTag(kBusy);
    // The busy tag refuses a second press until the button has shrunk away. It stays at scale 0
    // until something grows it again.
    menu_Button->run(pop(), growTo(0, 0.2f), TagChange(kReady));
    return true;
}

void Phase1_PhotoView::touchView() {
    // The first match wins. Popups come first because the view beneath them may still be up, and
    // the studio must be at scale 0 before the voting view or the judges get a touch.
    if (isOpen(result_Panel)) {
        if (result_Panel->pressClose(touch_Point)) leaveResult();
    } else if (capture_Popup->isOpen()) {
        if (capture_Popup->pressClose(touch_Point)) closeCapture();
    } else if (isUp(photo_Layer)) {
        browseWardrobe();
    } else if (isUp(vote_Panel)) {
        castVote();
    } else if (isUp(judge_Panel)) {
        if (judge_Panel->pressPlay(touch_Point)) change_View();
    }
}

void Phase1_PhotoView::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return;
    if (capture_Popup->isOpen()) {
        closeCapture();
    } else if (isOpen(result_Panel)) {
        returnToStudio();
    } else {
        judge_Panel->hush();  // a line about to start would go on over the hub
        navigate();
    }
}

}  // namespace cinema

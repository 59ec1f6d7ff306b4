// Theater repair. Once the tape is cut, the stair, a seat and the projector can be mended in any order, each in a
// close-up of its own; then the lights go down and the show begins.
#pragma once

#include "phases/theater_repair/audience.h"
#include "phases/theater_repair/projector.h"
#include "phases/theater_repair/tape.h"

namespace cinema {

class Phase5_Fix_Theater_View final : public theater_repair::Stage {
public:
    Phase5_Fix_Theater_View();
    static std::unique_ptr<Scene> createScene() { return Scene::of<Phase5_Fix_Theater_View>(); }

private:
    using Self = Phase5_Fix_Theater_View;
    using SubView = theater_repair::SubView;
    static constexpr int kSubViewZ = 100;

    /// A place in the hall that needs mending.
    struct Spot {
        Rect area;
        Vec2 hintPoint;
        Vec2 tapSparkle;
        const char* voice = "";
        float zoomSeconds = 0;
        void (Self::*createView)() = nullptr;
        std::vector<Sprite*> damage;  ///< Hidden once it is mended.
        HintAnimation* hint = nullptr;
        Emitter* done_Sparkles = nullptr;
        bool done = false;

        /// Where the hand's fingertip lies beside the area, as it does for the stair and the seat, a tap on the
        /// fingertip counts too.
        bool takesTap(Vec2 finger) const;
    };

    /// A piece of the damage that bursts off when the tape is gone.
    struct BrokenBit {
        Sprite* sprite = nullptr;
        Emitter* flash_Particles = nullptr;
        Emitter* poof_Particles = nullptr;
        Emitter* fall_Particles = nullptr;
    };

    // layout.cpp
    void buildHall();
    void buildBrokenBits();
    void buildSpots();
    void buildShow();
    void buildButtons();
    void Start_Vocal();

    // spots.cpp
    void tapeCleared();
    void after_Scissor_Particle();
    bool pressHint();
    void show_Hint();
    bool tapSpot();
    void create_Stair_View();
    void create_Seat_View();
    void create_Screen_Main_View();
    void close_Screen_Main_View();
    /// The stair's and the seat's views close by themselves; the hint button comes back with the girl. After the
    /// projector it stays away.
    void closeUpDone(Spot& spot, float seconds);
    void is_SubView_Done(Spot& spot, float girlDelay);

    // show.cpp
    bool allDone() const { return stair.done && seat.done && screen.done; }
    void security_Random_Anim();
    void animateGirl();
    void security_Char_Come();
    void startShow();

    // touches.cpp
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onKeyReleased(KeyCode key) override;
    bool pressBack();
    bool touchSubView();
    /// Those of the hall, or of the open view.
    void setButtonsVisible(bool visible) override;
    SubView* leaveSubView();

    Layer* const main_Layer = add<Layer>(0);
    Sprite* screen_Sprite = nullptr;
    Emitter* main_Screen_Sparkles = nullptr;
    theater_repair::Tape* tape = nullptr;
    Numbered<BrokenBit, 3> broken_Bits;
    theater_repair::SecurityGirl* security_Girl = nullptr;
    Numbered<theater_repair::Guest*, theater_repair::Guest::kCount> seated_Guests;
    Emitter* selection_Sparkle = nullptr;
    Sprite* dark_Overlay = nullptr;
    Sprite* screen_Light = nullptr;
    Sprite* hint_Button = nullptr;

    Spot stair, seat, screen;
    const std::array<Spot*, 3> spots{&stair, &seat, &screen};
    theater_repair::ProjectorStep screen_Step = theater_repair::ProjectorStep::Start;
    Weak<SubView> subView;
    Weak<SubView> leavingView;  ///< No longer open, but still covering the hall.
};

}  // namespace cinema

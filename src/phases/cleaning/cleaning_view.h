// The theater cleaning: five stages in one hall. The player tidies, scrubs, patches, stitches and serves.
#pragma once

#include "phases/cleaning/scrubbing.h"
#include "phases/cleaning/serving.h"
#include "phases/cleaning/tidying.h"
#include "phases/common/patchwork.h"

namespace cinema {

class Phase6_CleaningView final : public Phase {
public:
    Phase6_CleaningView();
    static std::unique_ptr<Scene> createScene() { return Scene::of<Phase6_CleaningView>(); }

private:
    enum class Step { Tidying, Scrubbing, Patching, Stitching, Serving };

    cleaning::Hall buildHall();
    Patchwork::Events seatEvents();
    static void Start_Vocal() { playEffect("It's time to clean the theater.mp3"); }

    void nextStepIn(float seconds);
    /// Clears the finished stage away, and brings the next one's tools in.
    void tool_Panel_Come();
    void showDoneButton();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    std::optional<Drag> touchStage();
    void endDrag();

    // In the order in which they are drawn: the dirt lies under everything else.
    const cleaning::Hall hall;
    cleaning::Scrubbing scrubbing;
    Patchwork patchwork;
    cleaning::Tidying tidying;
    cleaning::Serving serving;

    Step clean_Step = Step::Tidying;
    std::optional<Drag> drag_Object;
    bool phase_Done = false;  ///< Every guest has had their wish, and leaving is celebrated.
};

}  // namespace cinema

// The stair: unscrew the broken step, have it lifted, squash the germs, spread glue, and screw a new step down.
#pragma once

#include "engine/progress_timer.h"
#include "phases/theater_repair/screwdriver.h"
#include "phases/theater_repair/sub_view.h"

namespace cinema::theater_repair {

class StairView final : public SubView {
public:
    StairView(Stage& stage, std::function<void()> repaired);

private:
    enum StepTag { kLiftable = 10, kNew = 20, kFitted = 30 };
    /// How the screwdriver works on the way out, or on the way in.
    struct Pass;

    void buildStair();
    void buildTools();
    void touchParts(Vec2 finger) override;

    bool tightening() const { return stair_Step->tag() == kFitted; }
    const Pass& pass() const;
    void touchScrewdriver();
    bool moveScrewdriver(Vec2 finger);
    void hintScrewdriver(float delay);
    void turnScrew(int screw);
    void loosen(Sprite* screw);

    void liftStep();
    void create_Stair_Germs_View();
    void popupAbandoned() override;

    void offerGlue();
    static Action gluePath();
    void pickGlue();
    bool spreadGlue(Vec2 finger);
    void returnGlue();

    void offerNewStep();
    void pickNewStep();
    bool moveNewStep(Vec2 finger);
    void finish();

    Sprite* stair_Step = nullptr;
    ProgressTimer* step_Light = nullptr;
    Emitter* screw_Dust = nullptr;
    Numbered<Sprite*, 2> stair_Screws;
    Numbered<Sprite*, 2> stair_Hooks;
    Screwdriver* stair_Screw_Driver = nullptr;
    Numbered<Sprite*, 4> glue_Marks;
    Sprite* glue_Tool = nullptr;
    Sprite* glue_Cap = nullptr;
    Emitter* glue_Particles = nullptr;
};

}  // namespace cinema::theater_repair

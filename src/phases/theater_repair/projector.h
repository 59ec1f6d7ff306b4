// The projector: four screws out, the wires, the screws in again, two wheels, the film, and last the lens.
#pragma once

#include "phases/theater_repair/screwdriver.h"
#include "phases/theater_repair/sub_view.h"

namespace cinema::theater_repair {

/// How far the repair has ever got. It outlives the view, so that a child who comes back can go straight on at the
/// wheels or the lens.
enum class ProjectorStep { Start, WiresDone, ReelOpened, FilmJoined, GlassDone };

class ProjectorView final : public SubView {
public:
    ProjectorView(Stage& stage, std::function<void()> repaired, ProjectorStep& step);

private:
    enum CupTag { kBrokenOpen = 10, kRepaired = 20 };

    void buildProjector();
    void buildTools();
    void reach(ProjectorStep step) { screen_Step = std::max(screen_Step, step); }
    void touchParts(Vec2 finger) override;
    bool openTappedPopup(Vec2 finger);

    bool screw_Back() const { return screen_Cup->tag() == kRepaired; }
    void bringScrewdriver();
    void pickScrewdriver();
    bool moveScrewdriver(Vec2 finger);
    void turnScrew();
    void twist(int screw);
    void breakCupOpen();
    void create_Screen_Wire_Popup();
    void wiresDone();

    void bringWheels();
    void pickWheel(int wheel);
    bool moveWheel(int wheel, Vec2 finger);
    void create_Screen_Rill_Connect();
    void filmJoined();

    void create_Screen_Glass_Repair_Popup();
    void glassDone();

    ProjectorStep& screen_Step;
    bool filmLoose_ = screen_Step == ProjectorStep::ReelOpened;

    Sprite* screen_Lens = nullptr;
    Sprite* screen_Cup = nullptr;
    Emitter* cup_Sparkles = nullptr;
    Numbered<Sprite*, 2> screen_Wheel_Mounts;
    Emitter* screw_Dust = nullptr;
    Numbered<Sprite*, 4> screen_Screws;
    Screwdriver* screen_Screw_Driver = nullptr;
    Sprite* tip_Box = nullptr;  ///< Unseen; its box is the screwdriver's tip.
    Numbered<Sprite*, 2> loose_Wheels;
};

}  // namespace cinema::theater_repair

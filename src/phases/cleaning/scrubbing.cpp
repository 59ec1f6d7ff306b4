/*
 * Lets the player take one of three tools off a sliding panel and rub its own dirt away. A touch
 * on an icon yields a Drag, whose move callback feeds each finger position to that tool's rubbing
 * routine. When that reports its dirt gone, the tool is marked done, flies home and leaves a
 * dimmed icon. Letting go earlier only sends it home, and progress stays in the dirt's opacity.
 * The drag's callbacks point to the stage, and the stage refers to the hall, so both must outlive
 * a drag.
 */
#include "phases/cleaning/scrubbing.h"

#include <algorithm>

#include "phases/common/praise.h"

namespace cinema::cleaning {
namespace {

struct ToolPlan {
    const char* icon;
    const char* inHand;
    const char* prompt;
};

constexpr Numbered<ToolPlan, Scrubbing::kTools> kPlans{{{
    {"Phs6_Towel_Panel.png", "Phs6_Towel_Use.png", "Clean it Properly.mp3"},
    {"Phs6_Floor_Cleaner_Panel.png", "Phs6_Floor_Cleaner_Use.png", "Clean the Floor.mp3"},
    {"Phs6_Vaccume_Panel.png", "Phs6_Vaccume_Use.png", "Use the vacum cleaner.mp3"},
}}};
constexpr Numbered<Vec2, Scrubbing::kTools> tool_Homes{{{{74, 590}, {64, 420}, {80, 234}}}};
constexpr Vec2 side_Panel_Home{86, 416};
constexpr Vec2 kPanelAway{-800, 0};
constexpr Vec2 kPanelAside{-200, 0};

// The constructor writes one sprite per entry into vacuum_Dust, so the two sizes must agree. The
// same goes for kSpills and towel_Dust.
constexpr std::array kFluff{
    Placement{"Phs6_Vaccume_Dust1.png", {268, 472}}, Placement{"Phs6_Vaccume_Dust1.png", {512, 474}},
    Placement{"Phs6_Vaccume_Dust1.png", {730, 470}}, Placement{"Phs6_Vaccume_Dust2.png", {952, 502}},
    Placement{"Phs6_Vaccume_Dust3.png", {724, 199}},
};
constexpr Placement kSand{"Phs6_Floor_Dust.png", {553, 83}};
constexpr std::array kSpills{Placement{"Phs6_Towel_Dust1.png", {298, 335}},
                             Placement{"Phs6_Towel_Dust2.png", {758, 140}}};
// Spans x 253 to 653 and y 83 to 183. With the finger at {553, 363}, sweep() puts the cleaner's
// head at x 453 to 533 and y 63 to 143, which overlaps it.
constexpr Rect kFloorBox{kSand.position - Vec2{300, 0}, {400, 100}};
constexpr Vec2 kAboveFinger{0, 70};
/// The hand shows where the finger goes: on the floor cleaner's handle, while its head is in the sand.
constexpr Vec2 kHandleOverSand = kSand.position + Vec2{0, 280};
constexpr Vec2 kHalfAStroke{100, 0};

constexpr int kBehindHallZ = -5000;
constexpr int kSudsZ = 9;
constexpr int kPanelZ = 10;
constexpr int kInHandZ = 50;

// Opacities
constexpr int kOneRub = 5;
constexpr int kOneSweep = 50;
constexpr int kAsGoodAsGone = 10;
constexpr int kLastOfTheSand = 5;
constexpr int kSoakedUp = 149;  // by now the spill shows on the towel
constexpr int kUsedIcon = 100;

// wearDown() ends on exactly 0, so this works for spills and fluff. The sand stops at
// kLastOfTheSand and would not pass, so sweep() judges it by another limit.
bool clean(const Sprite* spot) { return spot->opacity() == 0; }

}  // namespace

Scrubbing::Scrubbing(const Hall& hall, Done done) : hall_(hall), done_(std::move(done)) {
    Layer* room = hall.main_Layer;
    const auto soil = [room](const Placement& dirt) { return place(room, dirt); };
    std::ranges::transform(kFluff, vacuum_Dust.begin(), soil);
    floor_Dust = soil(kSand);
    std::ranges::transform(kSpills, towel_Dust.begin(), soil);

    side_Panel = place(room, {"Phs6_Side_Panel.png", side_Panel_Home + kPanelAway, kPanelZ});
    for (const Tool tool : {Towel, FloorCleaner, Vacuum}) {
        tool_Icons[tool] = place(room, {kPlans[tool].icon, tool_Homes[tool] + kPanelAway, kPanelZ});
        tool_In_Hand[tool] = place(room, {kPlans[tool].inHand, kParked, kInHandZ});
    }
    dirt_Burst = placeStopped(room, {"DirtSearPart.plist", kParked, kSudsZ});
    Sprite* cleaner = tool_In_Hand[FloorCleaner];
    floor_Dirt_Particles = placeStopped(cleaner, {"Phs6_Floor_Dirt.plist", {cleaner->size().width / 2 - 80, 40}});
    floor_Dirt_Particles->setGrouped(true);
    suction_Area = place(hall.scene, {"CloseNormal.png", kParked, kBehindHallZ});
}

// The panel

void Scrubbing::bringPanel() {
    playEffect("Panel Entry.mp3");
    slidePanel({}, 0.5f);
}

void Scrubbing::removePanel() {
    slidePanel(kPanelAway, 0.5f);
    // This must follow slidePanel(), which stops whatever the panel is running.
    side_Panel->run(SoundAction("Panel Exit.mp3", 0.4f));
}

/// Takes over from a slide that is still under way, so that the panel always ends where it should.
void Scrubbing::slidePanel(Vec2 fromHome, float seconds) {
    const auto slide = [=](Node* node, Vec2 home) {
        node->stopActions();
        // The target is counted from home and not from where the node is, so interrupted slides do
        // not add up. Aside, the panel stands at {86 - 200, 416}, which is {-114, 416}.
        node->run(moveTo(home + fromHome, seconds));
    };
    slide(side_Panel, side_Panel_Home);
    for (int n = 1; n <= kTools; ++n) slide(tool_Icons[n], tool_Homes[n]);
}

/// Wiping is close work: the hall comes nearer, and the panel makes way.
void Scrubbing::leanIn(bool close) {
    hall_.main_Layer->stopActions();
    hall_.main_Layer->run(growTo(close ? 1.1f : 1, 0.2f));
    slidePanel(close ? kPanelAside : Vec2{}, 0.2f);
}

// Taking a tool, and parting with it

std::optional<Drag> Scrubbing::touch(Vec2 finger) {
    for (const Tool tool : {Towel, FloorCleaner, Vacuum}) {
        if (!tools_Done[tool] && tool_Icons[tool]->box().contains(finger)) return take(tool, finger);
    }
    return std::nullopt;
}

Drag Scrubbing::take(Tool tool, Vec2 finger) {
    TapSound();
    stopEffect(vocal_Id);
    vocal_Id = playEffect(kPlans[tool].prompt);
    tool_Icons[tool]->hide();
    Sprite* inHand = tool_In_Hand[tool];
    // The rest of the flight must go too: it would park the tool and bring its icon back in
    // mid-drag.
    inHand->stopActions();  // it may be caught on its way home
    inHand->setPicture(kPlans[tool].inHand);
    inHand->setPosition(finger + kAboveFinger);

    Drag drag{.move =
                  [=, this](Vec2 point) {
                      if (rub(tool, point)) finish(tool);
                      return tools_Done[tool];
                  },
              .release = [=, this] { putBack(tool); }};
    switch (tool) {
        case Towel:
            leanIn(true);
            hall_.markAllBut(towel_Dust, clean);
            break;
        case FloorCleaner:
            hall_.hint_Layer->OneWayHintAnimation(0, kHandleOverSand - kHalfAStroke, kHandleOverSand + kHalfAStroke, 1);
            break;
        case Vacuum:
            hall_.markAllBut(vacuum_Dust, clean);
            inHand->run(forever(growThrough({1.1f, 1}, 0.15f)));
            drag.loop = loopEffect("vacuum cleaner.mp3");
            break;
    }
    return drag;
}

void Scrubbing::putBack(Tool tool) {
    // Ends the vacuum's endless pulse, which may stop at a size above 1, hence the reset below. It
    // has to come before flyHome(), whose flight it would cancel.
    tool_In_Hand[tool]->stopActions();
    tool_In_Hand[tool]->setScale(1);
    hall_.arrow_Sprites->putAway();
    flyHome(tool);
}

void Scrubbing::finish(Tool tool) {
    // Set first, because the count below, the drag's answer and the end of the flight all read it.
    // The last tool is still in the air when done_ runs.
    tools_Done[tool] = true;
    appreciation_Vocal();
    if (tool == Towel) dirt_Burst->setPosition(kParked);
    if (tool == FloorCleaner) hall_.celebrate(kSand.position);
    flyHome(tool);
    if (std::ranges::count(tools_Done, true) == kTools) done_();
}

void Scrubbing::flyHome(Tool tool) {
    if (tool == Towel) leanIn(false);
    playEffect("object go to its place.mp3");
    tool_In_Hand[tool]->run(moveTo(tool_Homes[tool], 0.2f), park(), call([=, this] {
                                tool_Icons[tool]->show();
                                if (tools_Done[tool]) tool_Icons[tool]->setOpacity(kUsedIcon);
                            }));
}

// Rubbing

bool Scrubbing::rub(Tool tool, Vec2 finger) {
    if (tool == Towel) return wipe(finger);
    return tool == FloorCleaner ? sweep(finger) : vacuum(finger);
}

bool Scrubbing::wipe(Vec2 finger) {
    Sprite* towel = tool_In_Hand[Towel];
    towel->setPosition(finger + kAboveFinger);
    dirt_Burst->setPosition(towel->position());
    const Rect cloth{towel->position() + Vec2{30, 60}, {60, 60}};
    for (Sprite* spot : towel_Dust) {
        if (clean(spot) || !spot->box().intersects(cloth)) continue;
        hall_.arrow_Sprites->putAway();
        // The emitter's own wait serves as a clock: however fast the finger moves, the burst and
        // its sound start at most once in 0.6 seconds.
        if (!dirt_Burst->busy()) {
            dirt_Burst->restart();
            dirt_Burst->run(wait(0.6f));
            playEffect("towel rub.mp3");
        }
        wearDown(spot);
        // A spill that starts at 255 gets there on the 22nd rub, at 145.
        if (!clean(spot) && spot->opacity() <= kSoakedUp) towel->setPicture("Phs6_Towel_Use2.png");
    }
    return std::ranges::all_of(towel_Dust, clean);
}

/// One sweep lasts as long as the cleaner's wiggle. The sweep that finds next to nothing left is the last.
bool Scrubbing::sweep(Vec2 finger) {
    Sprite* cleaner = tool_In_Hand[FloorCleaner];
    cleaner->setPosition(finger - Vec2{0, 70});
    const Rect head{cleaner->position() - Vec2{100, 230}, {80, 80}};
    // During the wiggle the cleaner still follows the finger but takes nothing off. The sand's
    // fade lasts just as long, so the next sweep reads a settled opacity.
    if (cleaner->busy() || !head.intersects(kFloorBox)) return false;

    playEffect("broom rub.mp3");
    floor_Dirt_Particles->restart();
    cleaner->run(rotateTo(-5, 0.2f), rotateTo(5, 0.2f), rotateTo(0, 0.2f));
    const int sand = floor_Dust->opacity();
    if (sand <= kAsGoodAsGone) return true;
    floor_Dust->stopActions();
    // From 255, five sweeps lead to 205, 155, 105, 55 and 5, and the sixth finds 5 and ends the
    // job. Subtracting only above 50 keeps the target from reaching zero or less.
    floor_Dust->run(fadeTo(sand > kOneSweep ? sand - kOneSweep : kLastOfTheSand, 0.6f));
    return false;
}

bool Scrubbing::vacuum(Vec2 finger) {
    tool_In_Hand[Vacuum]->setPosition(finger - Vec2{50, 50});
    suction_Area->setPosition(tool_In_Hand[Vacuum]->position() + Vec2{85, -50});
    for (Sprite* spot : vacuum_Dust) {
        if (!spot->box().intersects(suction_Area->box())) continue;
        hall_.arrow_Sprites->putAway();
        if (!clean(spot)) wearDown(spot);
    }
    return std::ranges::all_of(vacuum_Dust, clean);
}

void Scrubbing::wearDown(Sprite* spot) const {
    // From 255, 49 rubs lead to 10 and the 50th to 0, so the opacity never goes negative. Both
    // callers skip clean spots, which would otherwise be celebrated again on each further rub.
    spot->setOpacity(spot->opacity() > kAsGoodAsGone ? spot->opacity() - kOneRub : 0);
    if (clean(spot)) hall_.celebrate(spot->position());
}

}  // namespace cinema::cleaning

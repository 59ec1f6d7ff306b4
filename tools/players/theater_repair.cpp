/*
 * Plays the theater repair by reading the screen afresh at each move and keeping nothing between
 * moves. makeMove tests for backgrounds in a fixed order, popups first, then the three close-ups,
 * then the tape and the damage in the hall, and hands over to the helper for the first one in
 * sight. That helper picks its step from the pictures, tags and busy flags it finds, and may do
 * nothing.
 */
#include "players/theater_repair.h"

#include "helpers/numbered.h"

namespace cinema {
namespace theater_repair {
namespace {

constexpr const char* kScrewdriver = "Phs5_Screw_Tool?.png";
constexpr const char* kWheels = "Phs5_Projector_MV_Wheel?_Full.png";
// Tags
constexpr int kInUse = 10;
constexpr int kTurned = 20;
constexpr int kNewStep = 20;

Vec2 middle(const SeenNode& node) { return node.box.centre(); }

/// The first of the nodes in sight that suits.
std::optional<SeenNode> find(const Player& player, const std::string& pattern, auto suits) {
    const std::vector<SeenNode> nodes = player.seeAll(pattern);
    const auto found = std::ranges::find_if(nodes, suits);
    return found == nodes.end() ? std::nullopt : std::optional(*found);
}

bool inUse(const SeenNode& node) { return node.tag == kInUse; }
bool unused(const SeenNode& node) { return node.tag < kInUse; }

/// Tools that work at their own pace act only while the finger moves.
void rub(Player& player, Vec2 point, double seconds) {
    player.slideTo(point);
    // The end is set in game time, so the loop relies on slideTo to move the game's clock on. The
    // finger must already be down, as rub neither presses nor lifts.
    for (const double end = player.game.time() + seconds; player.game.time() < end;) player.slideTo(point);
}

void cutTape(Player& player) {
    const auto scissors = player.see("Phs5_Scissor_Anim?.png");
    if (!scissors || scissors->busy) return;
    player.press(middle(*scissors));
    // One press carries the scissors over every strip in turn. A strip centred at (500, 400) is
    // rubbed with the finger at (490, 300).
    for (const SeenNode& strip : player.seeAll(kUncutTape)) rub(player, middle(strip) - Vec2{10, 100}, 0.85);
    player.lift();
}

/// Turns the screw that the screwdriver sits on, or carries it to one that is not turned yet.
void useScrewdriver(Player& player, const SeenNode& driver, const std::string& screws, Vec2 tipToFinger) {
    if (driver.busy) return;
    if (find(player, screws, inUse)) return player.tap(middle(driver));
    // No screw in sight is in use by now, or the line above would have returned. With tipToFinger
    // {170, 120}, a screw centred at (500, 300) has the finger let go at (670, 420).
    const auto screw = find(player, screws, [](const SeenNode& node) { return node.tag != kTurned && !node.busy; });
    if (screw) player.drag(middle(driver), middle(*screw) + tipToFinger);
}

void squashGerms(Player& player) {
    constexpr float kUp = 90;
    // The list is taken before the first tap, so each germ is tapped where it stood then.
    for (const SeenNode& germ : player.seeAll("jums*")) {
        if (germ.box.height > kUp) player.tap(middle(germ));
    }
}

void spreadGlue(Player& player, const SeenNode& tube) {
    player.press(middle(tube));
    // The marks wanted here are the ones not shown, so the search goes through the game's whole
    // node list.
    for (const SeenNode& node : player.game.nodes()) {
        const bool bareMark = !node.shown && node.name.starts_with("Phs5_Stair_Repair_Glue");
        if (bareMark) rub(player, middle(node) - Vec2{0, 200}, 0.65);
    }
    player.lift();
}

void mendStair(Player& player) {
    if (const auto driver = player.see(kScrewdriver)) {
        return useScrewdriver(player, *driver, "Phs5_Stair_Repair_Screw_Anim?.png", {170, 120});
    }
    if (const auto step = player.see("Phs5_Stair_Step_*Borken.png")) {
        constexpr Vec2 kWhereTheHandLeads{400, 435};
        if (step->busy) return;
        return step->tag == kNewStep ? player.drag(middle(*step), kWhereTheHandLeads) : player.tap(middle(*step));
    }
    const auto tube = player.see("Phs5_Stair_Repair_Glue_Tool1.png");
    if (tube && !tube->busy) spreadGlue(player, *tube);
}

void joinSpring(Player& player) {
    const auto left = player.see("Phs5_Seat_Fix_Spring_Left_Wire?.png");
    // The pull is level: a left wire centred at (300, 250) is gripped at (360, 250) and let go at
    // (745, 250).
    if (left) player.drag(middle(*left) + Vec2{60, 0}, {745, middle(*left).y});
}

void mendSeat(Player& player) {
    constexpr const char* kPatterns = "Phs6_Seat_Patch_Pattern?.png";
    constexpr Vec2 kFrameOfSeat{600, 310};
    // Panel and seat share one picture pattern, so only the height on screen tells them apart. A
    // pattern between 300 and 400 belongs to neither.
    const auto onPanel = [](const SeenNode& node) { return middle(node).y < 300 && !node.busy; };
    const auto onSeat = [](const SeenNode& node) { return middle(node).y > 400 && !node.busy; };

    // While the needle is in sight no other branch is tried, even if it is busy or no patch lies
    // on the seat.
    if (const auto needle = player.see("Phs6_Niddle.png")) {
        const auto patch = find(player, kPatterns, onSeat);
        if (patch && !needle->busy) player.drag(middle(*needle), middle(*patch) - Vec2{0, 180});
    } else if (const auto pattern = find(player, kPatterns, onPanel)) {
        const auto tear = player.see("Phs6_Seat_Scretch?.png");
        if (tear) player.drag(middle(*pattern), middle(*tear) - Vec2{0, 80});
    } else if (const auto cushion = player.see("Phs5_Seat_Fix_Seat.png"); !cushion) {
        player.tap(kFrameOfSeat);
    } else if (player.see("*_With_Scretch.png")) {
        player.drag(middle(*cushion), {100, 384});
    } else if (cushion->box.x < 150 && !cushion->busy) {
        player.drag(middle(*cushion), kFrameOfSeat);
    }
}

void joinWire(Player& player) {
    constexpr Numbered<std::array<Vec2, 2>, 3> kEnds{
        {{{{{370, 338}, {580, 470}}}, {{{456, 414}, {589, 390}}}, {{{467, 550}, {685, 412}}}}}};
    const std::vector<SeenNode> halves = player.seeAll("Phs5_Wire_Connect_Left_Wire?.png");
    if (halves.empty()) return;
    // The number in the picture's name picks the entry, so kEnds needs one for each wire that the
    // pattern can find. One wire is joined per move.
    const auto [from, to] = kEnds[numberIn(halves.front())];
    player.drag(from, to);
}

void fitGlass(Player& player) {
    constexpr Numbered<Vec2, 5> kPlaces{{{{480, 466}, {565, 470}, {588, 387}, {554, 352}, {460, 328}}}};
    const auto piece = find(player, "Phs5_Projector_Lance_Piece?.png", unused);
    if (piece) player.drag(middle(*piece), kPlaces[numberIn(*piece)]);
}

void mendProjector(Player& player) {
    if (const auto driver = player.see(kScrewdriver)) {
        return useScrewdriver(player, *driver, "Phs5_Projector_MV_Screw_Anim?.png", {150, 10});
    }
    if (player.tapOn("Phs5_Projector_MV_Broken_Cup.png")) return;
    if (const auto wheel = find(player, kWheels, [](const SeenNode& node) { return middle(node).x < 400; })) {
        // The list holds at least this wheel, which matches its own name. The drag leads elsewhere
        // only if another node of that name comes first.
        return player.drag(middle(*wheel), middle(player.seeAll(wheel->name).front()));
    }
    // Whichever of the two is next opens its popup.
    if (find(player, kWheels, inUse) && player.tapOn(kWheels)) player.tapOn("Phs5_Projector_MV_Broken_Lance.png");
}

void makeMove(Player& player) {
    if (player.see(kGerms)) return squashGerms(player);
    if (player.see(kSprings)) return joinSpring(player);
    if (player.see(kWires)) return joinWire(player);
    if (player.see(kReel)) return player.drag({311, 474}, {694, 315});
    if (player.see(kGlass)) return fitGlass(player);
    if (player.see(kStair.closeUp)) return mendStair(player);
    if (player.see(kSeat.closeUp)) return mendSeat(player);
    if (player.see(kProjector.closeUp)) return mendProjector(player);
    if (player.see(kUncutTape)) return cutTape(player);
    for (const Repair& repair : {kStair, kSeat, kProjector}) {
        if (player.see(repair.damage)) return player.tap(repair.spot);
    }
}

}  // namespace
}  // namespace theater_repair

const JobPlayer kTheaterRepair{"theater_repair", "LevelScreen_fixtheater_house.png", theater_repair::makeMove};

}  // namespace cinema

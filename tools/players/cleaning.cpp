/*
 * Plays the cleaning job one move at a time. makeMove tries the chores in a fixed order; each
 * looks for its things on screen, and the first that finds them makes its gesture and returns
 * true, which ends the chain. True means that the gesture was made, not that it worked. Nothing is
 * stored between moves, so whatever missed is simply found again by a later look.
 */
#include "players/cleaning.h"

#include <cmath>

#include "engine/log.h"

namespace cinema {
namespace cleaning {

// Needs the finger to be down already. The condition is tested before each jiggle, so one that
// holds at once causes no movement. From one side to the other is 16 units, a single frame at
// slideTo's default speed, so 150 jiggles last about 300 frames. Giving up is not reported;
// callers lift the finger either way.
void rubUntil(Player& player, Vec2 point, const std::function<bool()>& condition) {
    constexpr int kMostJiggles = 150;
    for (int jiggle = 0; jiggle < kMostJiggles && !condition(); ++jiggle) {
        player.slideTo(point + Vec2{8, 0});
        player.slideTo(point - Vec2{8, 0});
    }
}

namespace {

constexpr int kDelivered = 10;
constexpr int kOpaque = 255;
/// Carried at this height, a piece passes over the basket and the bin.
constexpr float kClearOfContainers = 220;

/// Something of that name that lies still and has not been used yet.
std::optional<SeenNode> findReady(const Player& player, const std::string& pattern) {
    // seeAll lists back to front, so this gives the rearmost ready node, whereas see gives the
    // frontmost.
    for (const SeenNode& node : player.seeAll(pattern)) {
        if (!node.busy && node.tag != kDelivered && node.opacity == kOpaque) return node;
    }
    return std::nullopt;
}

bool tidy(Player& player, const std::string& pattern, Vec2 container) {
    const auto piece = findReady(player, pattern);
    if (!piece) return false;
    const Vec2 from = piece->box.centre();
    player.press(from);
    player.slideTo({from.x, kClearOfContainers});
    player.slideTo({container.x, kClearOfContainers});
    player.slideTo(container);
    player.lift();
    return true;
}

/// Rubs one spot away. `reach` leads from the finger to the tool's working end.
bool scrub(Player& player, const std::string& tool, const std::string& dirt, Vec2 reach) {
    const auto icon = findReady(player, tool);
    const auto spot = player.see(dirt);
    if (!icon || !spot) return false;
    // Counted before the press, so that the rubbing ends when any one spot has gone, even if it is
    // not the one aimed at.
    const std::size_t spots = player.seeAll(dirt).size();
    // The y axis points up: a spot 60 high is rubbed 20 above its centre. Taking `reach` away then
    // gives the finger's place, for the towel 60 to the left of that point and 140 below it.
    const Vec2 upperPart = spot->box.centre() + Vec2{0, spot->box.height / 3};
    player.press(icon->box.centre());
    rubUntil(player, upperPart - reach, [&] { return player.seeAll(dirt).size() < spots; });
    player.lift();
    return true;
}

bool sweep(Player& player) {
    const auto icon = findReady(player, "Phs6_Floor_Cleaner_Panel.png");
    if (!icon) return false;
    player.press(icon->box.centre());
    // Ends when the icon's name is in sight again. This relies on the icon vanishing when pressed;
    // if it were still seen, the rubbing would stop before the first jiggle.
    rubUntil(player, kAtSand, [&] { return player.see(icon->name).has_value(); });
    player.lift();
    return true;
}

bool patch(Player& player) {
    const auto pattern = findReady(player, "Phs6_Seat_Patch_Pattern?.png");
    if (!pattern) return false;
    const std::vector<SeenNode> patches = player.seeAll("Phs6_Seat_Patch_Pattern?_Tear?.png");
    for (const SeenNode& tear : player.seeAll("Phs6_Seat_Scretch?.png")) {
        // A tear that any visible patch overlaps counts as covered, so the next pattern goes to
        // another tear.
        if (std::ranges::any_of(patches, [&](const SeenNode& other) { return other.box.intersects(tear.box); }))
            continue;
        player.drag(pattern->box.centre(), tear.box.centre() - Vec2{0, 80});
        return true;
    }
    return false;
}

// Comes after patch in the chain, so it is reached only when no pattern is ready or each visible
// tear has its patch.
bool stitch(Player& player) {
    const auto needle = findReady(player, "Phs6_Niddle.png");
    const auto tear = player.see("Phs6_Seat_Scretch?.png");
    if (needle && tear) player.drag(needle->box.centre(), tear->box.centre() - Vec2{0, 180});
    return needle && tear;
}

bool serve(Player& player) {
    const auto bubble = findReady(player, "Phse3_Object_Popup.png");
    if (!bubble) return false;
    const float middle = bubble->box.centre().x;
    // The bubble belongs to whoever sits nearest to it sideways: one centred at x 450 is 240, 10
    // and 250 away from the three laps, so the girl's is chosen.
    const Vec2 lap = std::ranges::min(kLaps, {}, [&](Vec2 other) { return std::abs(other.x - middle); });
    // The bubble's tag is the number of the wanted item: tag 2 looks for item2. The list is taken
    // once, before anything is carried.
    for (const SeenNode& item : player.seeAll(formatted("Phs6_Serving_Tray_item%d.png", bubble->tag))) {
        const Vec2 from = item.box.centre();
        if (item.busy || from.y > lap.y) continue;  // the one in the bubble is only a thought
        // Along the floor first, so that nobody else takes it on the way.
        player.press(from);
        player.slideTo({lap.x, from.y});
        player.slideTo(lap);
        player.lift();
    }
    return true;
}

void makeMove(Player& player) {
    player.tapOn("Setting_Done.png") || tidy(player, "Phs6_Toys*.png", kAtBasket) ||
        tidy(player, "Phs6_Garbage?.png", kAtBin) ||
        scrub(player, "Phs6_Towel_Panel.png", "Phs6_Towel_Dust?.png", {60, 140}) ||
        scrub(player, "Phs6_Vaccume_Panel.png", "Phs6_Vaccume_Dust?.png", {35, -80}) || sweep(player) ||
        patch(player) || stitch(player) || serve(player);
}

}  // namespace
}  // namespace cleaning

const JobPlayer kCleaning{"cleaning", "LevelScreen_Clean_house.png", cleaning::makeMove};

}  // namespace cinema

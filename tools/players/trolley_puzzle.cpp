#include "players/trolley_puzzle.h"

#include "players/route_finder.h"

namespace cinema {
namespace trolley_puzzle {
namespace {

constexpr const char* kTrolleys = "Phs4_size1_color?_troly.png";
constexpr const char* kTheaters = "Phs4_size1_color?_stand.png";

int tileUnder(const std::vector<Rect>& tiles, const SeenNode& node) {
    const auto under = std::ranges::find_if(tiles, [&](const Rect& tile) { return tile.contains(node.box.centre()); });
    return static_cast<int>(under - tiles.begin());
}

/// Whatever has been drawn may be in the way, so all of it goes first.
void solveBoard(Player& player) {
    const std::vector<Route> routes = findRoutes(player);
    for (const Route& route : routes) draw(player, {route.front()});
    for (const Route& route : routes) draw(player, route);
}

void makeMove(Player& player) {
    if (!player.tapOn("Phase5_level_*_2.png")) solveBoard(player);  // the frontmost lit button is the highest
}

}  // namespace

// The map is one picture, but each of its tiles has an unseen box over it.
std::vector<Rect> tiles(const Player& player) {
    std::vector<Rect> boxes;
    for (const SeenNode& node : player.game.nodes()) {
        if (node.name == "Phs4_DummyBox.png") boxes.push_back(node.box);
    }
    return boxes;
}

std::vector<Route> findRoutes(const Player& player) {
    const std::vector<SeenNode> trolleys = player.seeAll(kTrolleys);
    const std::vector<SeenNode> theaters = player.seeAll(kTheaters);
    if (trolleys.size() != theaters.size() || std::ranges::any_of(trolleys, &SeenNode::busy)) return {};

    const std::vector<Rect> floor = tiles(player);
    std::vector<RouteFinder::Ends> ends;
    for (std::size_t t = 0; t < trolleys.size(); ++t)
        ends.push_back({tileUnder(floor, trolleys[t]), tileUnder(floor, theaters[t])});

    std::vector<Route> routes;
    for (const RouteFinder::Path& path : RouteFinder(floor, ends).solve()) {
        Route& route = routes.emplace_back();
        for (const int tile : path) route.push_back(floor[tile].centre());
    }
    return routes;
}

void draw(Player& player, const Route& route) {
    player.waitForInput();
    player.press(route.front());
    // A trolley may stand off-centre, so the first step is drawn a little long.
    if (route.size() > 1) player.slideTo(mix(route[0], route[1], 1.2f));
    for (std::size_t i = 1; i < route.size(); ++i) player.slideTo(route[i]);
    player.lift();
}

}  // namespace trolley_puzzle

const JobPlayer kTrolleyPuzzle{"trolley_puzzle", "LevelScreen_Theater_house.png", trolley_puzzle::makeMove, 900};

}  // namespace cinema

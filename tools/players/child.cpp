#include "players/child.h"

#include <tuple>

#include "helpers/design_frame.h"

namespace cinema {
namespace {

constexpr Rect kScreen{{}, kFrame};

/// Thrown through a move of the job's player, to break it off between two frames.
struct Distracted {};

}  // namespace

void Child::romp(double seconds) {
    const double end = player_.game.time() + seconds;
    // What is still in the hand from playing along is the first thing to go wrong.
    if (oneIn(3)) player_.game.back();
    if (oneIn(3)) player_.slideTo(aim());
    player_.lift();
    while (player_.game.time() < end) {
        switch (whims_() % 8) {
            case 0: mash(); break;
            case 1: dawdle(); break;
            case 2:
            case 3: player_.tap(aim()); break;
            default: dragAbout(); break;
        }
        meddle();
    }
}

void Child::playAlong(const JobPlayer& job, double seconds) {
    Driver& game = player_.game;
    const double end = game.time() + seconds;
    const auto usual = game.aroundFrame;
    game.aroundFrame = [&](const auto& step) {
        usual(step);
        if (game.time() >= end) throw Distracted{};
    };
    try {
        std::ignore = finish(player_, job);
    } catch (Distracted) {
    }
    game.aroundFrame = usual;
}

Vec2 Child::somewhereIn(const Rect& box) { return {between(box.x, box.right()), between(box.y, box.top())}; }

/// Mostly at a thing rather than the scenery, and seldom at the way out, or little else would ever be reached.
Vec2 Child::aim() {
    std::vector<SeenNode> things = player_.seeAll("*");
    std::erase_if(things, [this](const SeenNode& node) {
        const bool leaves = node.name == "Setting_Menu.png" || node.name == "Setting_Home.png";
        return node.box.width > 700 || (leaves && !oneIn(10));
    });
    if (things.empty() || oneIn(10)) return somewhereIn(kScreen);
    const Rect box = things[whims_() % things.size()].box.overlap(kScreen);
    return oneIn(2) ? box.centre() : somewhereIn(box);
}

void Child::mash() {
    const Vec2 spot = aim();
    do {
        player_.tap(spot);
        player_.wait(between(0, 0.12));
    } while (!oneIn(6));
}

void Child::dragAbout() {
    player_.press(aim());
    do {
        const Vec2 goal = aim();
        player_.slideTo(goal, static_cast<float>(oneIn(4) ? 2000 : between(8, 60)));
        if (oneIn(4)) {
            for (int rub = 0; rub < 8; ++rub)
                player_.slideTo(somewhereIn(Rect{goal - Vec2{40, 40}, {80, 80}}.overlap(kScreen)));
        }
        if (oneIn(8)) dawdle();
        meddle();
    } while (oneIn(2));
    player_.lift();
}

void Child::dawdle() { player_.wait(aWhile(4)); }

/// Now and then, what the other hand does.
void Child::meddle() {
    Driver& game = player_.game;
    if (oneIn(80)) game.back();
    if (!oneIn(50)) return;
    game.pause();
    player_.wait(between(0, 0.5));
    game.resume();
}

}  // namespace cinema

/*
 * Plays lost and found: opens the door if it is closed, otherwise reads the number in the bubble
 * and carries that object to the customer. pickUp presses and leaves the finger down on success,
 * so its caller has to slide and lift.
 */
#include "players/lost_found.h"

#include "helpers/design_frame.h"

namespace cinema {
namespace lost_found {
namespace {

constexpr const char* kResting = "Phs3_Table_Objects*.png";

void makeMove(Player& player) {
    if (player.see("Phs3_Door_Close.png")) return player.tap({915, 480});
    if (!pickUp(player, requested(player))) return;
    player.slideTo(kCustomer);
    player.lift();
}

}  // namespace

int requested(const Player& player) {
    for (const SeenNode& node : player.seeAll(kResting)) {
        if (node.tag == Node::kNoTag) return numberIn(node);  // those on the shelves carry their numbers
    }
    return 0;
}

bool pickUp(Player& player, int object) {
    std::vector<SeenNode> objects = player.seeAll(kResting);
    const auto wanted = std::ranges::find(objects, object, &SeenNode::tag);
    if (wanted == objects.end() || wanted->busy) return false;
    // Only the part inside the frame can be touched.
    const Rect box = wanted->box.overlap({{}, kFrame});
    // Where objects overlap, the lower tag is picked first, so only those with lower tags can get
    // in the way.
    std::erase_if(objects, [&](const SeenNode& other) { return other.tag == Node::kNoTag || other.tag >= object; });

    // Tries nine points, the centre first: a box 100 wide at x 200 is tried at 250, 270 and 230
    // for each height.
    for (const float up : {0.5f, 0.7f, 0.3f}) {
        for (const float along : {0.5f, 0.7f, 0.3f}) {
            const Vec2 point{box.x + box.width * along, box.y + box.height * up};
            if (std::ranges::any_of(objects, [&](const SeenNode& other) { return other.box.contains(point); }))
                continue;
            player.press(point);
            return true;
        }
    }
    return false;
}

}  // namespace lost_found

const JobPlayer kLostFound{"lost_found", "LevelScreen_Ticket_find_house.png", lost_found::makeMove};

}  // namespace cinema

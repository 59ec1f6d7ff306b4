#include "players/photo_contest.h"

#include "engine/log.h"

namespace cinema {
namespace photo_contest {
namespace {

enum class Column { Categories, Items };

bool tapAndWait(Player& player, const std::string& picture) { return player.tapOn(picture) && player.waitForInput(); }

/// Taps a button of the wardrobe, on whichever of its column's two pages it is.
bool tapInColumn(Player& player, Column column, const std::string& button) {
    if (tapAndWait(player, button)) return true;
    for (const char* picture : {"Phs1_PhotoView_Dressup_Panel_Up.png", "Phs1_PhotoView_Dressup_Panel_Down.png"}) {
        const std::vector<SeenNode> arrows = player.seeAll(picture);
        if (arrows.size() < 2) return false;  // the wardrobe is sliding
        const SeenNode& arrow = column == Column::Categories ? arrows.front() : arrows.back();
        if (arrow.opacity < 255) continue;
        player.tap(arrow.box.centre());
        return player.waitForInput() && tapAndWait(player, button);
    }
    return false;
}

/// Gives the poster whatever it still lacks, and enters it; or goes home, if the contest has been held.
void dressUp(Player& player) {
    for (const int category : {5, 6, 7}) {
        if (worn(player, category) != 0) continue;
        pick(player, category, category - 2);
        return;
    }
    if (!player.tapOn(kDone)) player.tapOn(kHome);
}

void makeMove(Player& player) {
    if (player.tapOn(kClose) || player.tapOn(kPlay) || player.tapOn("Phase1_VotingView_Photo*.png")) return;
    if (player.see("Phs1_PhotoView_BG.png") && (player.see(kHome) || player.see(kDone))) dressUp(player);
}

}  // namespace

bool pick(Player& player, int category, int item) {
    const std::string button = formatted("Phase1_PhotoView_Panel_Button%d", category);
    return (player.see(button + "_Thumb?.png") || tapInColumn(player, Column::Categories, button + ".png")) &&
           tapInColumn(player, Column::Items, button + formatted("_Thumb%d.png", item));
}

int worn(const Player& player, int category) {
    const auto object = player.see(formatted("Phase1_PhotoView_Use_Object%d_?.png", category));
    return object ? numberIn(*object) : 0;
}

}  // namespace photo_contest

const JobPlayer kPhotoContest{"photo_contest", "LevelScreen_Ticket_find_Movie_house.png", photo_contest::makeMove};

}  // namespace cinema

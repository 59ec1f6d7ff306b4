// The one place where the hub knows the jobs' scenes.
#include "screens/jobs.h"

#include "phases/cleaning/cleaning_view.h"
#include "phases/flashlight/flash_light_view.h"
#include "phases/lost_found/lost_found_view.h"
#include "phases/photo_contest/photo_view.h"
#include "phases/snack_counter/snack_view.h"
#include "phases/theater_repair/fix_theater_view.h"
#include "phases/ticket_counter/ticket_view.h"
#include "phases/trolley_puzzle/level_selection.h"

namespace cinema {

// The trolley job opens on its level map, and the puzzle itself is reached from there.
SceneFactory firstSceneOf(Job job) {
    switch (job) {
        case Job::PosterContest: return Phase1_PhotoView::createScene;
        case Job::TicketCounter: return Phase2_Ticket_View::createScene;
        case Job::LostAndFound: return Phase3_Lost_Found_View::createScene;
        case Job::TrolleyPuzzle: return Phase4_Level_Selection::createScene;
        case Job::TheaterRepair: return Phase5_Fix_Theater_View::createScene;
        case Job::Cleaning: return Phase6_CleaningView::createScene;
        case Job::SnackCounter: return Phase7_Snack_View::createScene;
        case Job::Flashlight: return Phase8_Flash_Light_View::createScene;
    }
    // Reached when `job` holds a number that none of the cases names, which an enum converted from
    // an `int` can do. The empty factory tells `LevelScreen::Navigation` to change no scene. A new
    // job needs its own case above, or it ends here too.
    return nullptr;
}

}  // namespace cinema

// The one place where the hub knows the jobs' scenes.
#include "screens/jobs.h"

#include "screens/level_screen.h"

namespace cinema {

SceneFactory firstSceneOf(Job job) {
    switch (job) {
        case Job::PosterContest: return LevelScreen::createScene;

        case Job::TicketCounter: return LevelScreen::createScene;

        case Job::LostAndFound: return LevelScreen::createScene;

        case Job::TrolleyPuzzle: return LevelScreen::createScene;

        case Job::TheaterRepair: return LevelScreen::createScene;

        case Job::Cleaning: return LevelScreen::createScene;

        case Job::SnackCounter: return LevelScreen::createScene;

        case Job::Flashlight: return LevelScreen::createScene;
    }
    return nullptr;
}

}  // namespace cinema

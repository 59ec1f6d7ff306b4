#pragma once

#include "engine/layer.h"

namespace cinema {

/// The values of `WhichPhase`.
enum class Job {
    PosterContest = 1,
    TicketCounter = 2,
    LostAndFound = 3,
    TrolleyPuzzle = 4,
    TheaterRepair = 5,
    Cleaning = 6,
    SnackCounter = 7,
    Flashlight = 8,
};

/// The scene with which a job opens; empty for a number that is no job's.
SceneFactory firstSceneOf(Job job);

}  // namespace cinema

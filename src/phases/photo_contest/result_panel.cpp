// The podium and its ceremony.
#include "phases/photo_contest/result_panel.h"

#include "engine/progress_timer.h"

namespace cinema::photo_contest {
namespace {

// Draws a random place for the player and stages the ceremony that reveals it. The constructor
// builds the podium with the player's poster in last place, then queues delayed actions that swap
// it with the poster on the drawn place, fill the progress bar and light the stars. Everything is
// timed from the moment of construction, and `buildPodium` must run first because the later steps
// animate the sprites that it stores.
struct PodiumStep {
    Vec2 podium_Point;
    float progressPercent;
    Vec2 star;
};

/// Best first.
constexpr std::array kPodium{
    PodiumStep{{760, 345}, 100, {815, 540}},
    PodiumStep{{510, 345}, 67, {610, 540}},
    PodiumStep{{260, 345}, 33, {405, 540}},
};
constexpr int kPlaces = kPodium.size();
/// Where the player's poster starts.
constexpr int kLastPlace = kPlaces - 1;
// The swap, the progress bar and the first star all wait this long, so that they start together.
constexpr float kSuspense = 1.5f;

// The two calls use ranges that do not overlap, so the rivals never share a poster.
std::string rivalPoster(int first, int last) {
    return formatted("Phase1_VotingView_Result_Poster%d.png", randomBetween(first, last));
}

void goOffSoon(Emitter* emitter) { emitter->run(wait(0.5f), ParticleReset(emitter, 1)); }

}  // namespace

ResultPanel::ResultPanel(const std::string& picture) : result_Rank(randomBelow(kPlaces)) {
    setScale(0);
    // The growth and the sound run side by side. While they last the panel is busy, and `isOpen`
    // keeps touches from it.
    run(growTo(1.1f, 0.3f), growTo(1, 0.2f));
    run(wait(0.2f), SoundAction("Panel Entry.mp3", 0.4f));

    placeShade(this);
    place(this, {"Phase1_VotingView_Result_Text.png", {512, 680}});
    place(this, {"Phase1_VotingView_Result_Popup.png", kFrameCentre});
    result_Close = place(this, {"Setting_Close.png", {885, 615}});
    buildPodium();
    Sprite* frame = result_Poster[kLastPlace];
    // The picture is a child of the frame, so it travels with it, and its z of -1 puts it behind
    // the frame.
    const Placement player_Picture{picture, frame->size().centre() - Vec2{0, 3}, -1, {0.319f, 0.395f}};
    place(frame, player_Picture);

    awardPlace();
    awardStars();
    celebrate();
}

void ResultPanel::buildPodium() {
    const std::array<std::string, kPlaces> posters{rivalPoster(1, 5), rivalPoster(6, 10),
                                                   "Phase1_VotingView_Result_Poster_Blank.png"};
    for (int rank = 0; rank < kPlaces; ++rank) {
        const PodiumStep& step = kPodium[rank];
        result_Poster[rank] = place(this, {posters[rank], step.podium_Point, 2});
        result_Coin[rank] = place(
            this, {formatted("Phase1_VotingView_Result_Coin%d.png", rank + 1), step.podium_Point - Vec2{0, 120}, 5});
        result_Star[rank] = place(this, {"Phase1_VotingView_Result_Star.png", step.star, 15, 0});
        goOffSoon(placeStopped(this, {"Phs1_fireworksParticles_Result.plist", step.podium_Point, 15}));
    }
}

void ResultPanel::awardPlace() {
    result_Poster[kLastPlace]->run(wait(kSuspense), moveTo(kPodium[result_Rank].podium_Point, 0.5f));
    // For a `result_Rank` of 0, the player's poster goes from x 260 to 760 and the rival's from
    // 760 to 260, while the middle one stays. For 2, both moves are for the same poster and lead
    // to where it already is.
    result_Poster[result_Rank]->run(wait(kSuspense), moveTo(kPodium[kLastPlace].podium_Point, 0.5f));
    for (Sprite* won : {result_Poster[kLastPlace], result_Coin[result_Rank]})
        won->run(wait(2), forever(growThrough({1.1f, 1}, 0.4f)));

    auto* result_Progress = place<ProgressTimer>(this, {"Phase1_VotingView_Result_Progress.png", {510, 532}, 10});
    result_Progress->run(wait(kSuspense), fillTo(kPodium[result_Rank].progressPercent, 0.5f));
}

void ResultPanel::awardStars() {
    for (int rank = kLastPlace; rank >= result_Rank; --rank) {
        // The stars light from the last place upwards: for the best place at 1.5, 1.9 and 2.3
        // seconds, for the last place just one at 1.5.
        const float delay = kSuspense + 0.4f * static_cast<float>(kLastPlace - rank);
        result_Star[rank]->run(wait(delay), together(pop(), SoundAction("Sparkle 4.mp3", 1.33f)));
    }
}

void ResultPanel::celebrate() {
    goOffSoon(placeStopped(this, {"Phs1_fallingConfeti_Result.plist", {512, 600}, 50}));
    // The coins stay put when the posters swap, so this position holds for the whole ceremony.
    place<Emitter>(this, {"Phs1_pendantButtonShine_Coint.plist", result_Coin[result_Rank]->position(), 50});
}

bool ResultPanel::pressClose(Vec2 finger) {
    if (!result_Close->box().contains(finger)) return false;
    TapSound();
    result_Close->run(pop(), vanish());
    return true;
}

}  // namespace cinema::photo_contest

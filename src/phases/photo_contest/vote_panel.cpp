// A pair slides in, takes one vote, shows its percentages and slides out.
#include "phases/photo_contest/vote_panel.h"

#include "phases/common/lettering.h"
#include "phases/common/phase.h"

namespace cinema::photo_contest {
namespace {

// Where the two posters come to rest.
constexpr Vec2 left_Anchor{260, 485};
constexpr Vec2 right_Anchor{740, 485};

// From a poster's anchor.
constexpr float kToWings = 1200;
constexpr Vec2 kLikeOffset{0, -200};
// The sticker is placed from the anchor, not the wings, because it never slides: the left one
// waits at {440, 585} at scale 0.
constexpr Vec2 kStickerOffset{180, 100};
// One offset for each emitter in `vote_Flash`; `cheer` uses the same index for both.
constexpr std::array<Vec2, 4> kFlashOffsets{{{80, 100}, {-150, 100}, {-80, -150}, {180, -150}}};

/// One letter off the board's font. The system has neither, and sets both in its fallback.
constexpr const char* kShareFont = "Arial Rounded MT Bols";

std::string designPicture(int design) { return formatted("Phase1_VotingView_Photo%d.png", design); }

Label* writeOn(Sprite* sprite, const std::string& text, const TextStyle& style) {
    auto* label = sprite->add<Label>(0, text, style);
    label->setPosition(sprite->size().centre());
    return label;
}

// With 0.2 to grow, the whole show takes 0.2 + 0.1 + 1 = 1.3 seconds and ends at scale 0, ready
// for the next pair.
Action showBriefly(float growSeconds) { return sequence(growTo(1.1f, growSeconds), growTo(1, 0.1f), hideAfter(1)); }

}  // namespace

VotePanel::VotePanel() {
    setScale(0);
    placeBackdrop(this, "Phase1_VotingView_BG.png");
    Sprite* vote_Board = place(this, {"Phase1_VotingView_Board.png", {516, 714}});
    writeOn(vote_Board, "Vote for your favourite design",
            {.font = kRoundedFont, .size = 25, .outline{20, 20, 255}, .outlineWidth = 2});
    for (int n = 1; n <= vote_Heart.count(); ++n) {
        // Hearts are numbered from 1, which puts the first at x 255 and the second at 355.
        vote_Heart[n] = place(this, {"Phase1_VotingView_Like_Button2.png", {155 + 100 * n, 155}});
        vote_Heart[n]->setTag(kReady);
    }
    // The wings lie 1200 to the side of each anchor, at x -940 for the left poster and 1940 for
    // the right.
    left = addRival(left_Anchor, -kToWings);
    right = addRival(right_Anchor, kToWings);
    vote_Check_Mark = place(this, {"Phase1_VotingView_Right_Mark.png", right_Anchor, 10, 0});
    for (Emitter*& flash : vote_Flash) flash = placeStopped(this, {kFlashBurst, {}, 20});
    vote_Popcorn = placeStopped(this, {"Phs1_popcornsVoting.plist", {}, 20});
}

VotePanel::Rival VotePanel::addRival(Vec2 anchor, float toWings) {
    Rival rival{.anchor = anchor, .wings = anchor + Vec2{toWings, 0}};
    rival.photo = place(this, {designPicture(1), rival.wings});
    rival.like = place(this, {"Phase1_VotingView_Like_Button3.png", rival.wings + kLikeOffset, 5});
    rival.sticker = place(this, {"Phase1_VotingView_Sticker_Percentage.png", anchor + kStickerOffset, 10, 0});
    rival.percentLabel = writeOn(rival.sticker, "75", {.font = kShareFont, .size = 40});
    return rival;
}

void VotePanel::Rival::show(int design, int share) {
    photo->setPicture(designPicture(design));
    // The number is kept besides its text because `cheer` judges the vote by it.
    percent = share;
    percentLabel->setText(formatted("%d%%", percent));
}

bool VotePanel::Rival::takes(Vec2 finger) const {
    // The poster is busy from a vote until the next pair has arrived, so each pair takes only one.
    return !photo->busy() && (photo->box().contains(finger) || like->box().contains(finger));
}

void VotePanel::open() { run(showAfter(0.5f), SoundAction("Vote for your favorite Design.mp3", 2.4f)); }

void VotePanel::vote_Panel_Sticker_Effect() {
    // The left share lies between 40 and 70 and the right one gets the rest, so 63 leaves 37. Both
    // are set before the slide, while the stickers are still hidden.
    const int left_Vote_Percent = randomBetween(40, 70);
    left.show(randomBetween(1, 5), left_Vote_Percent);
    right.show(randomBetween(5, 10), 100 - left_Vote_Percent);
    slidePair(&Rival::anchor, 0);
}

// The pointer to member picks the end of the journey: `anchor` brings the pair in and `wings`
// sends it out. The like button keeps its offset and so stays under its poster.
void VotePanel::slidePair(Vec2 Rival::*destination, float delay) {
    for (const Rival& rival : {left, right}) {
        rival.photo->run(wait(delay), moveTo(rival.*destination, 0.5f));
        rival.like->run(wait(delay), moveTo(rival.*destination + kLikeOffset, 0.5f));
    }
    // Run on one poster only, so that the pair makes the sound once.
    left.photo->run(wait(delay), SoundAction("vote panel entry exit.mp3", 0.6f));
}

bool VotePanel::vote(Vec2 finger) {
    // A finger that misses the left poster makes the right one the candidate, which is why it is
    // tested again below.
    const Rival& chosen = left.takes(finger) ? left : right;
    // Checking the votes first keeps `fillHeart` from counting past the last heart.
    if (allVotesCast() || !chosen.takes(finger)) return false;
    cheer(chosen);
    vote_Panel_Sticker_Go_Effect(chosen);
    return true;
}

void VotePanel::cheer(const Rival& chosen) {
    for (std::size_t n = 0; n < vote_Flash.size(); ++n) {
        vote_Flash[n]->setPosition(chosen.anchor + kFlashOffsets[n]);
        vote_Flash[n]->run(wait(0.15f * static_cast<float>(n)), ParticleReset(vote_Flash[n], 1));
    }
    TapSound();
    chosen.photo->run(pop());
    chosen.like->run(pop());
    // At an even 50 to 50, either choice counts as a success.
    if (chosen.percent >= 50) {
        playEffect("voting_success.mp3");
        playEffect("my favourite.mp3");
    } else {
        playEffect("wrong select.mp3");
    }
}

void VotePanel::vote_Panel_Sticker_Go_Effect(const Rival& chosen) {
    left.sticker->run(showBriefly(0.2f));
    right.sticker->run(showBriefly(0.2f));
    vote_Check_Mark->setPosition(chosen.anchor);
    playEffect("Right Sign.mp3");
    vote_Check_Mark->run(showBriefly(0.1f));
    // The 2 seconds leave the stickers and the mark time to come and go before the posters leave.
    // The posters are busy throughout, waiting included, so no second vote gets in.
    slidePair(&Rival::wings, 2);
    fillHeart();
}

void VotePanel::fillHeart() {
    // The count goes up before it is used as an index, because the hearts are numbered from 1.
    Sprite* heart = vote_Heart[++vote_Count];
    heart->setTag(kBusy);
    heart->setPicture("Phase1_VotingView_Like_Button1.png");
    heart->run(pop());
    // One emitter serves all the hearts, so it is moved to the new one before it restarts.
    vote_Popcorn->setPosition(heart->position());
    vote_Popcorn->restart();
}

}  // namespace cinema::photo_contest

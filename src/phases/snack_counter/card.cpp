/*
 * Runs a card payment in two stages, told apart by the tag of the card. At first touch() lets the
 * card be dragged, and carryCard() starts the swipe once the finger reaches the slot. When the
 * swipe animation ends it tags the card, and from then on touches go to pressKey(). Each correct
 * key passes through enterDigit(), which lights the next one until the code is complete and
 * finishCode() reports it. The hand and the hint layer belong to the shared counter, so they are
 * put away or restored when a stage is over.
 */
#include "phases/snack_counter/card.h"

namespace cinema::snack {
namespace {

using Code = CardPayment::Code;
// A digit is also the number of the key to press, so it has to lie between 1 and 9. No code uses a
// digit twice, so a key that has been pressed never needs to light up again.
constexpr Numbered<Code, Customer::kCount> kCodes{Code{8, 1, 5, 9}, Code{2, 9, 6, 1}, Code{4, 8, 1, 5},
                                                  Code{6, 9, 1, 7}, Code{3, 8, 6, 2}};

constexpr Numbered<Vec2, CardPayment::kKeys> kKeySpots{
    {{{715, 497}, {779, 497}, {843, 497}, {714, 447}, {779, 447}, {846, 447}, {715, 389}, {780, 389}, {847, 389}}}};
constexpr int kMiddleKey = 5;
constexpr Numbered<Vec2, CardPayment::kDigits> kDigitSpots{{{{507, 440}, {551, 440}, {595, 440}, {629, 440}}}};
constexpr int kBlankDigit = 10;
constexpr Vec2 kCardHome{185, 642};
// Compared with the finger, not with the card, which is drawn at an offset from it.
constexpr Rect kSwipeArea{395, 520, 200, 80};

// The tags of the card and of the keys.
constexpr int kSwiped = 10;
constexpr int kLit = 10;
constexpr int kPressed = 20;

std::string litPicture(int key) { return formatted("Phs7_Credit_Pay_Indicate_Button%d_1.png", key); }
std::string restPicture(int key) { return formatted("Phs7_Credit_Pay_Indicate_Button%d_2.png", key); }
std::string digitPicture(int digit) { return formatted("Phs7_Credit_Pay_Machine_Display_Digit%d.png", digit); }

// Ends on the picture at rest, whichever picture the key showed before.
Action flash(int key, float seconds) {
    return sequence(growTo(1.05f, 0.1f), growTo(1, 0.1f), ImageChange(litPicture(key)), wait(seconds),
                    ImageChange(restPicture(key)));
}

}  // namespace

CardPayment::CardPayment(Counter& shared, Done codeEntered)
    : Station(shared, "Phs7_Credit_Pay_Bg.png", std::move(codeEntered)), card_Code(kCodes[shared.queue.current()]) {
    place(this, {"Phs7_Credit_Pay_Machine.png", {670, 400}});
    card = place(this, {"Phs7_Credit_Pay_Credit_Card_Move.png", kCardHome, 5});
    for (int n = 1; n <= kKeys; ++n) {
        number_Button[n] = place(this, {restPicture(n), kKeySpots[n]});
        if (n <= kDigits) display_Digit[n] = place(this, {digitPicture(kBlankDigit), kDigitSpots[n]});
    }
    success_Firework = addFirework(kKeySpots[kMiddleKey]);

    counter.vocal_Node->run(wait(0.2f), SoundAction("Swipe the cradit card.mp3", 1.87f));
    showSwipe(1);
}

std::optional<Drag> CardPayment::touch(Vec2 finger) {
    // The tag changes only at the end of the swipe, so the keys do not react before the card is
    // through.
    if (card->tag() == kSwiped) {
        pressKey(finger);
    } else if (canTake(card, finger)) {
        return liftCard();
    }
    return std::nullopt;
}

void CardPayment::showSwipe(float delay) {
    counter.hand_Sprite->run(wait(delay), forever(placeAt(kCardHome), jumpTo({495, 500}, 50, 1), moveBy({400, 0}, 1)));
}

Drag CardPayment::liftCard() {
    TapSound();
    counter.hand_Sprite->stopActions();
    counter.hand_Sprite->setPosition(kParked);
    return {.move = [this](Vec2 finger) { return carryCard(finger); },
            .release =
                [this] {
                    sendHome(card, kCardHome);
                    showSwipe(0.3f);
                }};
}

bool CardPayment::carryCard(Vec2 finger) {
    card->setPosition(finger + kAboveFinger);
    if (!kSwipeArea.contains(finger)) return false;
    swipe();
    lightKey(1.5f);
    pointAtKey(1);
    // The moves of the swipe add up to 0.5 + 0.5 + 0.3 + 0.5 = 1.8 s, and the first key lights
    // after 1.5 s. Two seconds without input cover both.
    counter.scene->lockInput(2);
    return true;
}

void CardPayment::swipe() {
    card->setPicture("Phs7_Credit_Pay_Credit_Card_Use.png");
    card->setPosition({495, 636});
    card->run(together(moveTo({850, 636}, 0.5f), SoundAction("card swipe.mp3", 0.5f)),
              withSwish(jumpTo({850, 200}, 50, 0.5f)), moveTo({200, 200}, 0.3f), withSwish(moveTo({200, 1300}, 0.5f)),
              TagChange(kSwiped));
}

void CardPayment::lightKey(float delay) {
    // With the code 8, 1, 5, 9 and position 1, this is key 8. The key gets its lit tag only after
    // the delay, together with the blinking.
    const int key = card_Code[code_Position];
    number_Button[key]->run(wait(delay), TagChange(kLit), forever(frames({litPicture(key), restPicture(key)}, 0.5f)));
}

/// The hand comes only now and then, so that it does not hide the keys.
void CardPayment::pointAtKey(float delay) {
    HintAnimation* hint = counter.hint_Layer;
    hint->HideHint();
    hint->BlinkHint(kKeySpots[card_Code[code_Position]] - HintAnimation::kFingertip);
    // BlinkHint() is used here to put the hint in its place; what runs on it is then stopped in
    // favour of a slower cycle, 2 s in view and 4 s out of it.
    hint->stopActions();
    hint->hide();
    hint->run(wait(delay), forever(appear(), wait(2), vanish(), wait(4)));
}

void CardPayment::pressKey(Vec2 finger) {
    for (int key = 1; key <= kKeys; ++key) {
        Sprite* button = number_Button[key];
        // Tested before canTake(), so that the lit key is entered and not treated as a wrong one.
        // A wrong key only flashes, and the position in the code stays as it was.
        if (button->tag() == kLit && button->box().contains(finger)) return enterDigit(key);
        if (canTake(button, finger)) {
            playEffect("Wrong Tap.mp3");
            return button->run(flash(key, 0.3f));
        }
    }
}

void CardPayment::enterDigit(int key) {
    playEffect("Number Button Tap.mp3");
    number_Button[key]->setTag(kPressed);
    // The blinking runs forever and would go on changing the picture after the flash.
    number_Button[key]->stopActions();
    number_Button[key]->run(flash(key, 0.2f));
    counter.particle_Layer->ResetParticle(Burst::ToolComplete, kKeySpots[key], 0.4f);
    display_Digit[code_Position]->setPicture(digitPicture(key));
    // The position still names the digit just entered. Moving on first would make lightKey() read
    // a fifth digit after the last one.
    if (code_Position == kDigits) return finishCode();

    ++code_Position;
    lightKey(0.5f);
    pointAtKey(4);
    // As long as the delay of lightKey(), so that no tap falls between two lit keys.
    counter.scene->lockInput(0.5f);
}

void CardPayment::finishCode() {
    counter.hint_Layer->stopActions();
    // pointAtKey() leaves the shared hint hidden between its appearances, so it has to be shown
    // again for whoever uses it next.
    counter.hint_Layer->show();
    counter.hint_Layer->HideHint();
    celebrate(success_Firework, 1.5f);
    done();
}

}  // namespace cinema::snack

// Paying by card: the card goes through the slot, and then four keys light up, one after another, to be pressed.
#pragma once

#include "phases/snack_counter/station.h"

namespace cinema::snack {

class CardPayment final : public Station {
public:
    static constexpr int kKeys = 9;
    static constexpr int kDigits = 4;
    using Code = Numbered<int, kDigits>;

    CardPayment(Counter& shared, Done codeEntered);

private:
    std::optional<Drag> touch(Vec2 finger) override;
    void showSwipe(float delay);
    Drag liftCard();
    bool carryCard(Vec2 finger);
    void swipe();

    void pressKey(Vec2 finger);
    void lightKey(float delay);
    void pointAtKey(float delay);
    void enterDigit(int key);
    void finishCode();

    const Code card_Code;
    int code_Position = 1;
    Sprite* card = nullptr;
    Numbered<Sprite*, kKeys> number_Button;
    Numbered<Sprite*, kDigits> display_Digit;
    Emitter* success_Firework = nullptr;
};

}  // namespace cinema::snack

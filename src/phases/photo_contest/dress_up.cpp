// Picking things from the wardrobe. The first pick turns the home button into the done button.
#include "phases/photo_contest/photo_view.h"

namespace cinema {

using namespace photo_contest;

void Phase1_PhotoView::browseWardrobe() {
    Wardrobe* wardrobe = photo_Layer->wardrobe();
    if (wardrobe->turnPage(touch_Point)) {
        lockInput(0.3f);
    } else if (wardrobe->pickCategory(touch_Point)) {
        photo_Layer->prompt(wardrobe->category());
        lockInput(0.2f);
    } else if (const std::optional<int> item = wardrobe->pickThumb(touch_Point)) {
        change_Character_Items(wardrobe->category(), *item);
        lockInput(0.2f);
    }
}

void Phase1_PhotoView::change_Character_Items(int selected_Category, int selected_Item) {
    if (nextStep == Step::MeetJudges) {  // after the contest, the home button stays
        menu_Button->setPicture("Setting_Done.png");
        menu_Button->setZ(kDoneButton);
    }
    if (!photo_Layer->putOn(selected_Category, selected_Item)) return;
    particle_Layer->ResetParticle(Burst::ToolComplete, photo_Layer->sparklePoint(selected_Category));
    appreciation_Vocal(selected_Category);
}

void Phase1_PhotoView::appreciation_Vocal(int selected_Category) {
    if (++appreciation_Count % 3 == 0) playEffect(pickOne(kCategories[selected_Category].praise));
}

}  // namespace cinema

// Photographing the poster, for the gallery and for the podium.
#include "app/demo_class.h"
#include "engine/application.h"
#include "helpers/snapshot.h"
#include "phases/photo_contest/photo_view.h"

namespace cinema {

using namespace photo_contest;

bool Phase1_PhotoView::pressCamera() {
    if (!touches(camera_Button) || camera_Button->tag() == kBusy) return false;
    playEffect("Other button.mp3");
    camera_Button->setTag(kBusy);
    camera_Button->stopActions();
    camera_Button->run(pop(), vanish());
    menu_Button->setScale(0);
    display_Captured_Photo();
    lockInput(2);
    return true;
}

void Phase1_PhotoView::display_Captured_Photo() {
    const std::string picture = photograph({{}, kFrame});
    photo_Layer->takePhoto();
    capture_Popup->open(picture);
    run(wait(1.5f), SoundAction("Panel Entry.mp3", 0.5f));
    if (!picture.empty()) scheduleOnce(&Phase1_PhotoView::save_Photo_To_Gallery, 2.3f);
}

void Phase1_PhotoView::save_Photo_To_Gallery() { demoClass::saveToGallry(kSavedPicture); }

void Phase1_PhotoView::closeCapture() {
    menu_Button->setScale(1);
    capture_Popup->close();
    camera_Button->run(wait(0.2f), appear(), TagChange(kReady));
    lockInput(0.5f);
}

/// Saves that part of the screen without the controls, and gives the file's path. It gives none when the file could
/// not be written, since an older picture may still lie there.
std::string Phase1_PhotoView::photograph(Rect region, std::vector<Node*> leftOut) {
    leftOut.insert(leftOut.end(), {photo_Layer->wardrobe(), camera_Button, menu_Button});
    for (Node* node : leftOut) node->hide();
    setPosition({-region.x, -region.y});
    const bool saved = saveSnapshot(*this, {region.width, region.height});
    setPosition({});
    for (Node* node : leftOut) node->show();
    return saved ? writablePath(kSavedPicture) : "";
}

}  // namespace cinema

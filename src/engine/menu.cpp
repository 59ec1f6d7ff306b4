/*
 * Activates the item under the finger as it lifts, even when the touch began on another item.
 */
#include "engine/menu.h"

namespace cinema {

void Menu::onTouchesEnded(const Touch& touch) {
    if (MenuItem* item = itemAt(touch)) item->activate();
}

MenuItem* Menu::itemAt(const Touch& touch) const {
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        // Boxes are in the menu's space, so the touch is brought there first.
        if (item && item->visible() && item->box().contains(toLocal(touch))) return item;
    }
    return nullptr;
}

}  // namespace cinema

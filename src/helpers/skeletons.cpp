#include "helpers/skeletons.h"

namespace cinema {
namespace {

void setSlotAlpha(Skeleton* skeleton, std::string_view slot, std::uint8_t alpha) {
    if (const auto index = skeleton->findSlot(slot)) skeleton->slotColour(*index).a = alpha;
}

}  // namespace

float GetAnimationDuration(const Skeleton* skeleton, std::string_view animation) {
    const Animation* found = skeleton->findAnimation(animation);
    return found ? found->duration : 0;
}

void HideSlot(Skeleton* skeleton, std::string_view slot) { setSlotAlpha(skeleton, slot, 0); }

void ShowSlot(Skeleton* skeleton, std::string_view slot) { setSlotAlpha(skeleton, slot, 255); }

}  // namespace cinema

#pragma once

#include "engine/skeleton.h"
#include "helpers/design_frame.h"

namespace cinema {

/// The tag by which a character's shadow is known among its children.
inline constexpr int kShadowTag = 5678;

/// Gives a seated character a shadow on the chair: a faint, still copy from the same files, a little to one side.
/// Slots that are hidden by now cast none.
inline Skeleton* addDarkCopy(Skeleton* character, std::string_view files) {
    constexpr Colour kShade{26, 26, 26, 51};
    auto* copy = place<Skeleton>(character, {files, {5, 0}, -1});
    copy->setTag(kShadowTag);
    for (std::size_t slot = 0; slot < copy->data().slots.size(); ++slot) {
        copy->slotColour(slot) = kShade.faded(character->slotColour(slot).a == 0 ? 0 : 1);
    }
    return copy;
}

}  // namespace cinema

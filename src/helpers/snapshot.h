#pragma once

#include "engine/node.h"
#include "helpers/design_frame.h"

namespace cinema {

/// Photographs a scene's layer into `kSavedPicture`: the given part of the frame, from its bottom-left corner, at full
/// height even while the scene is squeezed for a banner. A sprite that is then given `writablePath(kSavedPicture)`
/// shows the new picture.
///
/// On failure, which is logged, the file may still hold an older picture: do not hand it to the host.
[[nodiscard]] bool saveSnapshot(Node& layer, Size size = kFrame);

}  // namespace cinema

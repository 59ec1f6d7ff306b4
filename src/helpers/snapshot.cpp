#include "helpers/snapshot.h"

#include "app/globals.h"
#include "engine/application.h"
#include "engine/assets.h"
#include "engine/director.h"

namespace cinema {

bool saveSnapshot(Node& layer, Size size) {
    assets().emptyPictureCache();
    const Size pixels{static_cast<int>(size.width * DesignScaleX()), static_cast<int>(size.height * DesignScaleY())};
    // A capture leaves out the transforms above the layer, and the banner's squeeze is the scene's.
    return Director::capture(layer, pixels, writablePath(kSavedPicture));
}

}  // namespace cinema

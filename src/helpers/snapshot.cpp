/*
 * Captures a layer to a file while the running scene is briefly at full height.
 */
#include "helpers/snapshot.h"

#include "app/globals.h"
#include "engine/application.h"
#include "engine/assets.h"
#include "engine/director.h"

namespace cinema {

bool saveSnapshot(Node& layer, Size size) {
    // Otherwise the cache could still serve the older picture under the same file name.
    assets().emptyPictureCache();
    const Size pixels{static_cast<int>(size.width * DesignScaleX()), static_cast<int>(size.height * DesignScaleY())};

    Scene& scene = *director().runningScene();
    // Put back after the capture, whether that worked or not.
    const float squeeze = scene.scale().y;
    scene.setScaleY(1);
    const bool saved = Director::capture(layer, pixels, writablePath(kSavedPicture));
    scene.setScaleY(squeeze);
    return saved;
}

}  // namespace cinema

// The frame in which the camera's picture is shown.
#pragma once

#include "phases/photo_contest/props.h"

namespace cinema::photo_contest {

class CapturePopup final : public Layer {
public:
    CapturePopup();

    /// Opens once the flashes are over. Without a picture the frame is empty.
    void open(const std::string& picture);
    bool pressClose(Vec2 finger);
    void close();

private:
    Sprite* captured_Photo = nullptr;
    Sprite* capture_Close = nullptr;
};

}  // namespace cinema::photo_contest

// The frame in which the camera's picture is shown.
#pragma once

#include "phases/photo_contest/props.h"

namespace cinema::photo_contest {

class CapturePopup final : public Layer {
public:
    CapturePopup();

    /// Opens once the flashes are over. Without a picture the frame is empty.
    void open(const std::string& picture);
    /// From the camera's press until it is closed. The input is off until it has grown, and from then on it is open
    /// even while its sparkle still rings.
    bool isOpen() const { return open_; }
    bool pressClose(Vec2 finger);
    void close();

private:
    bool open_ = false;
    Sprite* captured_Photo = nullptr;
    Sprite* capture_Close = nullptr;
};

}  // namespace cinema::photo_contest

/*
 * Sorts a window into device classes by comparing its size with known ones, and derives the layout
 * globals from the result. Sizes are compared lying on their side, so one list serves both
 * orientations.
 */
#include "app/window_class.h"

#include <initializer_list>

#include "app/globals.h"

namespace cinema {
namespace {

constexpr Size kPhone{480, 320};
constexpr Size kTablet{1024, 768};

constexpr Size turned(Size size) { return {size.height, size.width}; }

bool isOneOf(Size size, std::initializer_list<Size> sizes) { return std::ranges::find(sizes, size) != sizes.end(); }

}  // namespace

void classifyWindow(Size window) {
    GlobalSizeX = window.width;
    GlobalSizeY = window.height;

    const bool landscape = window.width > window.height;
    const Size lying = landscape ? window : turned(window);
    const bool largePhone = isOneOf(lying, {{2208, 1242}, {1334, 750}, {1704, 960}, {1136, 640}});
    const bool widePhone = largePhone || lying == Size{568, 320};
    const bool large = lying.width > 1000;

    // An unknown upright window counts as a phone if its longer side is at most 1000; an unknown
    // landscape one does not.
    isIphone = isOneOf(lying, {kPhone, {960, 640}}) || (!landscape && !widePhone && !large);
    isIphone5 = widePhone;
    isIphone6 = largePhone;
    if (widePhone && landscape) I5_Width = largePhone ? 130 : 110;
    if (widePhone && !landscape) I5_Height = 44;

    if (widePhone || !large) {
        My_ScreenSize = landscape ? kPhone : turned(kPhone);
    } else if (landscape) {
        My_ScreenSize = kTablet;
    } else {
        // An upright 1536 by 2048 window is given 768 by 1024, while an unlisted 720 by 1280 one
        // keeps its own size.
        My_ScreenSize = window.width == 1536 || window.height == 2048 ? turned(kTablet) : window;
    }
}

}  // namespace cinema

// Filling pixels is what a frame costs without a GPU, so each picture is surveyed once for where it has any.
#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/sdl/handles.h"

namespace cinema::sdl {

/// Boxes in a picture's own space that do not overlap, and between them cover all that is not transparent.
struct Coverage {
    std::vector<Rect> solid;    ///< Wholly opaque, so they need no blending.
    std::vector<Rect> blended;  ///< The rest.
    /// Boxes whose union is that of the solid ones, each as large as they make it, though they may overlap.
    std::vector<Rect> opaque;
    Rect bounds;
    /// Of a picture as large as a frame whose edges are one colour: that colour, which is all that lies outside the
    /// `detail` boxes. Filtering reaches a pixel beyond them.
    std::optional<Uint32> rim;
    std::vector<Rect> detail;
    /// Boxes among the detail that are clear, as is a pixel beyond them.
    std::vector<Rect> clear;
};

/// How a pixel's colour stands to its alpha. GL blends premultiplied colours, which filter without dark fringes.
enum class Alpha { Straight, Premultiplied };

// These take ARGB8888 pixels.
/// Looks for the detail only in a picture that could cover a frame.
Coverage survey(const SDL_Surface& pixels);
bool isOneColour(const SDL_Surface& pixels);
Uint32 premultiplied(Uint32 pixel);
void premultiply(SDL_Surface& pixels, const SDL_Rect& box);

/// Half the size, each pixel the mean of four, as a picture drawn at half its size should look. An odd last row or
/// column is taken twice. Transparent pixels lend a straight colour nothing.
Surface halved(const SDL_Surface& pixels, const SDL_Rect& box, Alpha alpha);

/// A box of a picture's own space as rows and columns of its pixels.
SDL_Rect pixelBox(const Rect& box, const SDL_Surface& pixels);
Uint32* pixelAt(const SDL_Surface& pixels, int x, int y);

}  // namespace cinema::sdl

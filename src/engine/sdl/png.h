#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/sdl/coverage.h"
#include "engine/sdl/handles.h"

namespace cinema::sdl {

/// From the file's header alone; nothing when it is missing, no PNG, or too large for a texture.
std::optional<Size> pngSize(const std::string& path);
/// Where decoded pixels lie.
enum class Memory {
    Lent,  ///< Pages that the last picture decoded on this memory used, while nobody holds it: one thread only.
    Own,   ///< Pages of the picture's own, as any thread may decode.
};

/// As ARGB8888 with its alpha as asked, on lent memory; null when the file is missing or damaged.
Surface decodePng(const std::string& path, Alpha alpha);
/// The same, from the bytes of a file, on the memory asked.
Surface decodePngBytes(const std::string& bytes, Alpha alpha, Memory memory);
/// The bytes of a PNG file without alpha, from RGB24 pixels. Empty when there is no memory for them.
std::string encodePng(const SDL_Surface& pixels);

}  // namespace cinema::sdl

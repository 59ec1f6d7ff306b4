#include "engine/sdl/png.h"

#include <png.h>

#include <bit>

#include "engine/files.h"

namespace cinema::sdl {

std::optional<Size> pngSize(const std::string& path) {
    constexpr Uint32 kLongestSide = 4096;
    constexpr std::size_t kHeaderBytes = 24;
    const std::string header = readFile(path, kHeaderBytes).value_or("");
    if (header.size() < kHeaderBytes || !header.starts_with("\x89PNG")) return std::nullopt;
    const auto side = [&](std::size_t offset) {
        return png_get_uint_32(reinterpret_cast<png_const_bytep>(&header[offset]));
    };
    const Uint32 width = side(16);
    const Uint32 height = side(20);
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    return Size{width, height};
}

Surface decodePng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const Handle<png_image, png_image_free> cleanUp(&image);
    if (!png_image_begin_read_from_file(&image, path.c_str())) return nullptr;
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    return pixels && png_image_finish_read(&image, nullptr, pixels->pixels, pixels->pitch, nullptr) ? std::move(pixels)
                                                                                                    : nullptr;
}

std::string encodePng(const SDL_Surface& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = pixels.w;
    image.height = pixels.h;
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    const bool encoded =
        png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.pixels, pixels.pitch, nullptr) != 0;
    bytes.resize(encoded ? size : 0);
    return bytes;
}

}  // namespace cinema::sdl

#include "engine/sdl/png.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <span>
#include <vector>

#include "engine/files.h"
#include "engine/sdl/coverage.h"

namespace cinema::sdl {
namespace {

constexpr std::size_t kPaletteSize = 256;  // as many colours as a byte can name
/// The most pixels lent at once: enough for all but the very largest pictures, which are few.
constexpr std::size_t kMostLent = std::size_t{1536} * 1024;

/// Memory that one decoded picture at a time borrows. A picture is decoded, uploaded and let go before the next, so
/// a scene's pictures can all pass through the same pages, which stay in memory, rather than each take fresh pages
/// from the system and give them back: a page fault for every 4 KiB, which made a scene's set-up the slower.
template <class T>
class Lent {
public:
    /// Room for `count`, which the next call may give out again.
    std::span<T> borrow(std::size_t count) {
        if (count > capacity_) {
            memory_.reset();  // before the larger is taken, so that the two are never held at once
            memory_ = std::make_unique_for_overwrite<T[]>(count);
            capacity_ = count;
        }
        return {memory_.get(), count};
    }

private:
    std::unique_ptr<T[]> memory_;
    std::size_t capacity_ = 0;
};

/// Pixels of `width` by `height` on lent memory, where asked, while no surface made before holds it and the picture is
/// no larger than most; otherwise of their own, so that the memory kept for lending stays small.
Surface surfaceOn(Memory memory, int width, int height) {
    static Lent<Uint32> pixels;
    static Surface lent;  // holds a reference of its own, so that it knows when the caller has let go
    const std::size_t count = std::size_t(width) * std::size_t(height);
    if (memory == Memory::Own || (lent && lent->refcount > 1) || count > kMostLent)
        return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    lent.reset();
    const std::span<Uint32> room = pixels.borrow(count);
    Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(room.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    ++surface->refcount;
    lent.reset(surface.get());
    return surface;
}

}  // namespace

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

Surface decodePng(const std::string& path, Alpha alpha) {
    const std::optional<std::string> bytes = readFile(path);
    return bytes ? decodePngBytes(*bytes, alpha, Memory::Lent) : nullptr;
}

Surface decodePngBytes(const std::string& bytes, Alpha alpha, Memory memory) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const Handle<png_image, png_image_free> cleanUp(&image);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
    const bool indexed = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    const bool premultiplies = alpha == Alpha::Premultiplied && (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    const auto width = static_cast<int>(image.width);
    const auto height = static_cast<int>(image.height);
    Surface pixels = surfaceOn(memory, width, height);
    if (!pixels) return nullptr;
    if (!indexed) {
        if (!png_image_finish_read(&image, nullptr, pixels->pixels, pixels->pitch, nullptr)) return nullptr;
        if (premultiplies) premultiply(*pixels, {0, 0, width, height});
        return pixels;
    }
    // Read as a byte a pixel and looked up in the palette, a picture of 256 colours decodes a quarter faster, and is
    // premultiplied by premultiplying its palette.
    image.format |= PNG_FORMAT_FLAG_COLORMAP;
    std::array<Uint32, kPaletteSize> palette{};
    static Lent<png_byte> lentIndices;
    std::vector<png_byte> ownIndices;
    const std::size_t count = std::size_t{image.width} * image.height;
    if (memory == Memory::Own || count > kMostLent) ownIndices.resize(count);
    const std::span indices = ownIndices.empty() ? lentIndices.borrow(count) : std::span(ownIndices);
    if (!png_image_finish_read(&image, nullptr, indices.data(), width, palette.data())) return nullptr;
    if (premultiplies) std::ranges::transform(palette, palette.begin(), premultiplied);
    for (int y = 0; y < height; ++y) {
        const std::span row(&indices[std::size_t(y) * image.width], image.width);
        std::ranges::transform(row, pixelAt(*pixels, 0, y), [&](png_byte index) { return palette[index]; });
    }
    return pixels;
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

/*
 * Sorts a 32-bit picture into empty, solid and blended areas, and halves or premultiplies pixels.
 * `survey` classifies tiles and joins equal neighbours into boxes; for large pictures with a rim
 * of one colour, `findDetail` also records where they depart from it. Pixel rows count down from
 * the top, but the boxes in `Coverage` count up from the bottom, so each box is flipped as it is
 * made.
 */
#include "engine/sdl/coverage.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>

namespace cinema::sdl {
namespace {

/// Small enough that a picture's edges leave only narrow bands to blend, and more of it hides what lies under it.
constexpr int kTile = 16;

enum class Fill { Empty, Solid, Blended };

/// The tile whose top left is at `x`, `y`, and a pixel round it, since filtering looks that far.
SDL_Rect aroundTile(const SDL_Surface& pixels, int x, int y) {
    const int left = std::max(x - 1, 0);
    const int top = std::max(y - 1, 0);
    // In a large picture the tile at 16, 16 gives a box at 15, 15 that is 18 pixels wide and high.
    // At the picture's edges the extra pixel is cut off.
    return {left, top, std::min(x + kTile + 1, pixels.w) - left, std::min(y + kTile + 1, pixels.h) - top};
}

/// The pixels of the box in that row.
std::span<Uint32> rowOf(const SDL_Surface& pixels, const SDL_Rect& box, int row) {
    return {pixelAt(pixels, box.x, row), static_cast<std::size_t>(box.w)};
}

// Gathers all pixels by OR and by AND. A top byte of 0 in the first means that every alpha is 0;
// 0xff in the second means that every alpha is 255.
Fill fillOf(const SDL_Surface& pixels, int x, int y) {
    const SDL_Rect box = aroundTile(pixels, x, y);
    Uint32 inAny = 0;
    Uint32 inAll = ~0U;
    for (int row = box.y; row < box.y + box.h; ++row) {
        for (const Uint32 pixel : rowOf(pixels, box, row)) {
            inAny |= pixel;
            inAll &= pixel;
        }
        // Some alpha is above 0 and some below 255, and no later row can undo that. A mix of
        // wholly clear and wholly opaque pixels therefore counts as blended.
        if (inAny >> 24 != 0 && inAll >> 24 != 0xff) return Fill::Blended;
    }
    return inAny >> 24 == 0 ? Fill::Empty : Fill::Solid;
}

/// Whether every pixel of the box passes.
bool allIn(const SDL_Surface& pixels, const SDL_Rect& box, auto passes) {
    for (int row = box.y; row < box.y + box.h; ++row) {
        if (!std::ranges::all_of(rowOf(pixels, box, row), passes)) return false;
    }
    return true;
}

/// Joins the box to one of the same width right above it, if there is one.
void addBelow(std::vector<Rect>& boxes, const Rect& box) {
    // Rows are visited from the top down and y grows upwards, so the box above ends its lower edge
    // where this one has its top.
    const auto above = std::ranges::find_if(
        boxes, [&](const Rect& other) { return other.x == box.x && other.width == box.width && other.y == box.top(); });
    if (above == boxes.end()) return boxes.push_back(box);
    *above = above->united(box);
}

/// Columns of pixels from `from` up to `to`.
struct Span {
    int from;
    int to;
};

/// Each run of solid tiles, stretched up and down over the rows in which all the tiles under it are solid too.
std::vector<Rect> opaqueOf(const std::vector<std::vector<Span>>& runs, int height) {
    // Two runs in the same row never touch, so a stretch of columns is covered only when a single
    // run covers it all.
    const auto solidUnder = [&](std::size_t row, const Span& run) {
        return std::ranges::any_of(runs[row],
                                   [&](const Span& other) { return other.from <= run.from && run.to <= other.to; });
    };
    std::vector<Rect> boxes;
    for (std::size_t row = 0; row < runs.size(); ++row) {
        for (const Span& run : runs[row]) {
            std::size_t first = row;
            std::size_t last = row;
            while (first > 0 && solidUnder(first - 1, run)) --first;
            while (last + 1 < runs.size() && solidUnder(last + 1, run)) ++last;
            // The upper edge of a row of tiles, measured from the bottom. At height 40 the rows
            // start at 40, 24 and 8; the next would be -8, which is why the lower edge is held at
            // 0.
            const auto rowTop = [&](std::size_t each) { return height - static_cast<int>(each) * kTile; };
            const Rect box = Rect::between({run.from, std::max(rowTop(last + 1), 0)}, {run.to, rowTop(first)});
            // The same run in several rows stretches to the same box, which is kept once. Boxes of
            // different widths may overlap: a narrow run between two wide ones reaches through all
            // three rows.
            if (std::ranges::find(boxes, box) == boxes.end()) boxes.push_back(box);
        }
    }
    return boxes;
}

/// Where a picture whose edges are one colour differs from that colour, in boxes of tiles, and where among those it
/// is clear.
void findDetail(const SDL_Surface& pixels, Coverage& coverage) {
    const Uint32 rim = *pixelAt(pixels, 0, 0);
    const auto isRim = [&](Uint32 pixel) { return pixel == rim; };
    const auto plain = [&](int x, int y, int width, int height) { return allIn(pixels, {x, y, width, height}, isRim); };
    // Tests the four edges. If one pixel differs from the corner, `coverage` is left as it was.
    if (!plain(0, 0, pixels.w, 1) || !plain(0, pixels.h - 1, pixels.w, 1) || !plain(0, 0, 1, pixels.h) ||
        !plain(pixels.w - 1, 0, 1, pixels.h)) {
        return;
    }
    coverage.rim = rim;
    // The limits start inside out, so the first differing pixel sets all four, and `right` stays
    // -1 if there is none.
    int left = pixels.w;
    int right = -1;
    int top = pixels.h;
    int bottom = -1;
    for (int y = 0; y < pixels.h; ++y) {
        const std::span line(pixelAt(pixels, 0, y), pixels.w);
        const auto first = std::ranges::find_if_not(line, isRim);
        if (first == line.end()) continue;
        // Searching from the far end finds the last differing pixel. The distance from `rend`
        // counts the pixels up to and including it, hence the 1 taken off.
        const auto last = std::ranges::find_if_not(line.rbegin(), line.rend(), isRim);
        left = std::min(left, static_cast<int>(first - line.begin()));
        right = std::max(right, static_cast<int>(line.rend() - last) - 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    if (right < 0) return;
    // Only the tiles that those pixels, or one beside them, lie in can differ.
    enum class Kind { Rim, Clear, Detail };
    // The pixel round the tile is tested too, so a tile wholly of the rim's colour is not `Rim`
    // when it touches a differing pixel.
    const auto kindOf = [&](int x, int y) {
        if (allIn(pixels, aroundTile(pixels, x, y), isRim)) return Kind::Rim;
        return fillOf(pixels, x, y) == Fill::Empty ? Kind::Clear : Kind::Detail;
    };
    const auto tileOf = [](int pixel) { return pixel / kTile * kTile; };
    // With `left` at 32 the tile at 16 must be included, because its surrounding pixel reaches
    // column 32. The limits on the other sides are widened by one pixel for the same reason.
    const int firstX = tileOf(std::max(left - 1, 0));
    const int endX = std::min(right + 2, pixels.w);
    // One entry for each row of tiles, rounded up: 100 pixels need 7. Rows that the loop below
    // skips stay empty, so the index still gives the height.
    std::vector<std::vector<Span>> clearRuns((pixels.h + kTile - 1) / kTile);
    std::vector<Kind> kinds;
    for (int y = tileOf(std::max(top - 1, 0)); y < std::min(bottom + 2, pixels.h); y += kTile) {
        kinds.clear();
        for (int x = firstX; x < endX; x += kTile) kinds.push_back(kindOf(x, y));
        // Clear tiles differ from the rim too.
        const auto runs = [&](auto in, auto add) {
            // `next` stops at the first tile that fails, and the search resumes beyond it. For
            // rim, detail, detail, rim it reports one run, from tile 1 up to tile 3.
            for (std::size_t i = 0, next = 0; i < kinds.size(); i = next + 1) {
                for (next = i; next < kinds.size() && in(kinds[next]);) ++next;
                if (next > i) {
                    add(firstX + static_cast<int>(i) * kTile,
                        std::min(firstX + static_cast<int>(next) * kTile, pixels.w));
                }
            }
        };
        runs(
            [](Kind kind) { return kind != Kind::Rim; },
            [&](int from, int to) {
                addBelow(coverage.detail, Rect::between({from, std::max(pixels.h - y - kTile, 0)}, {to, pixels.h - y}));
            });
        runs([](Kind kind) { return kind == Kind::Clear; },
             [&](int from, int to) {
                 clearRuns[y / kTile].push_back({from, to});
             });
    }
    coverage.clear = opaqueOf(clearRuns, pixels.h);
}

}  // namespace

// `pitch` is in bytes, hence the division by 4. Row `h` is accepted as an end pointer, but must
// not be read.
Uint32* pixelAt(const SDL_Surface& pixels, int x, int y) {
    return static_cast<Uint32*>(pixels.pixels) + std::ptrdiff_t{y} * (pixels.pitch / 4) + x;
}

// Flips the box to count from the top: one whose top is at 30 in a picture 100 high begins at row
// 70. Fractions are dropped.
SDL_Rect pixelBox(const Rect& box, const SDL_Surface& pixels) {
    return {static_cast<int>(box.x), pixels.h - static_cast<int>(box.top()), static_cast<int>(box.width),
            static_cast<int>(box.height)};
}

Coverage survey(const SDL_Surface& pixels) {
    Coverage coverage;
    std::vector<std::vector<Span>> solidRuns;  // by row of tiles, from the top
    for (int y = 0; y < pixels.h; y += kTile) {
        const int bottom = std::max(pixels.h - y - kTile, 0);
        int runStart = 0;
        Fill run = Fill::Empty;
        solidRuns.emplace_back();
        // Goes one tile past the right edge. That tile reads as empty, which closes a run that
        // reaches the edge.
        for (int x = 0; x < pixels.w + kTile; x += kTile) {
            const Fill fill = x < pixels.w ? fillOf(pixels, x, y) : Fill::Empty;
            if (fill == run) continue;
            if (run != Fill::Empty) {
                const Rect box = Rect::between({runStart, bottom}, {std::min(x, pixels.w), pixels.h - y});
                addBelow(run == Fill::Solid ? coverage.solid : coverage.blended, box);
                if (run == Fill::Solid) solidRuns.back().push_back({runStart, std::min(x, pixels.w)});
                coverage.bounds = coverage.bounds.united(box);
            }
            runStart = x;
            run = fill;
        }
    }
    coverage.opaque = opaqueOf(solidRuns, pixels.h);
    constexpr int kFrameSized = 512 * 384;
    // Goes by area, so a long, low picture of 1024 by 192 qualifies as well.
    if (pixels.w * pixels.h >= kFrameSized) findDetail(pixels, coverage);
    return coverage;
}

bool isOneColour(const SDL_Surface& pixels) {
    // Reads the picture as one unbroken run, so its rows must follow each other without padding.
    const std::span all(pixelAt(pixels, 0, 0), pixelAt(pixels, 0, pixels.h));
    return std::ranges::adjacent_find(all, std::not_equal_to{}) == all.end();
}

Uint32 premultiplied(Uint32 pixel) {
    const Uint32 alpha = pixel >> 24;
    // Stretches 255 to 256, so that the shift by 8 leaves opaque colours exact. A channel of 200
    // at alpha 128 becomes 200 * 129 >> 8 = 100.
    const Uint32 weight = alpha + (alpha >> 7);  // 0 to 256
    // Red and blue are multiplied together, since the empty byte above each has room for its
    // product.
    const Uint32 redAndBlue = (pixel & 0xff00ff) * weight >> 8 & 0xff00ff;
    const Uint32 green = (pixel & 0xff00) * weight >> 8 & 0xff00;
    return alpha << 24 | redAndBlue | green;
}

// Averages blocks of two by two pixels. Odd sizes round up, and the last column or row then counts
// twice. The result is null when SDL cannot make the surface.
Surface halved(const SDL_Surface& pixels, const SDL_Rect& box, Alpha alpha) {
    const int width = (box.w + 1) / 2;
    const int height = (box.h + 1) / 2;
    Surface half(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!half) return half;
    const auto channel = [](Uint32 pixel, int shift) { return pixel >> shift & 0xff; };
    for (int y = 0; y < height; ++y) {
        const Uint32* rows[]{pixelAt(pixels, box.x, box.y + 2 * y),
                             pixelAt(pixels, box.x, box.y + std::min(2 * y + 1, box.h - 1))};
        Uint32* out = pixelAt(*half, 0, y);
        for (int x = 0; x < width; ++x) {
            const int columns[]{2 * x, std::min(2 * x + 1, box.w - 1)};
            const std::array four{rows[0][columns[0]], rows[0][columns[1]], rows[1][columns[0]], rows[1][columns[1]]};
            Uint32 sums[4]{};  // alpha, red, green, blue
            for (const Uint32 pixel : four) {
                // Straight colours are weighted by alpha, so clear pixels do not tint the mean:
                // one opaque red pixel among three clear ones gives alpha 64 and still red 255.
                // Premultiplied colours already carry that weight.
                const Uint32 weight = alpha == Alpha::Straight ? channel(pixel, 24) : 1;
                sums[0] += channel(pixel, 24);
                for (int c = 1; c < 4; ++c) sums[c] += channel(pixel, 24 - 8 * c) * weight;
            }
            const Uint32 total = alpha == Alpha::Straight ? sums[0] : 4;
            Uint32 mean = (sums[0] + 2) / 4 << 24;
            // Half the divisor is added to round to nearest. When all four pixels are clear the
            // total is 0, and the loop is skipped rather than dividing by it.
            for (int c = 1; c < 4 && total > 0; ++c) mean |= (sums[c] + total / 2) / total << (24 - 8 * c);
            out[x] = mean;
        }
    }
    return half;
}

// Works in place. A second pass over the same pixels would darken the translucent ones again, so
// each may go through only once.
void premultiply(SDL_Surface& pixels, const SDL_Rect& box) {
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (Uint32& pixel : std::span(pixelAt(pixels, box.x, y), box.w)) pixel = premultiplied(pixel);
    }
}

}  // namespace cinema::sdl

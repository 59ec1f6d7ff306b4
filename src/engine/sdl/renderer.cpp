/*
 * Draws a frame in two passes, so that only what changed is painted. While the drawing callback
 * runs, `drawRegion`, `drawShape` and `fillShape` put commands on the list that `recording_`
 * points to, each with the box of pixels it reaches; `present` compares that list with the one
 * last shown, and `paint` goes through the commands again for each box that differs. Painting
 * turns commands into triangles, gathered under one brush and sent off by `flush` when the brush
 * changes or a box is done. Both passes place things by `frameToPixels_`, which is set from the
 * list in hand before either begins. Pictures decoded on other threads are uploaded here, and
 * loading is finished before a frame is recorded.
 */
#include "engine/sdl/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <future>
#include <ranges>
#include <utility>

#include "engine/files.h"
#include "engine/journal.h"
#include "engine/log.h"
#include "engine/sdl/backends.h"
#include "engine/sdl/png.h"
#include "engine/sdl/textured_picture.h"

namespace cinema::sdl {
namespace {

/// What is left of a convex polygon where `depth` is not negative.
std::vector<Vec2> keepInside(const std::vector<Vec2>& polygon, auto depth) {
    std::vector<Vec2> kept;
    // The edge from the last corner back to the first counts too, hence the remainder. An empty
    // polygon never enters the loop, so nothing is divided by zero.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        if (depth(from) >= 0) kept.push_back(from);
        // An edge that crosses the line gains a corner there: with depths 3 and -1 it lies 3 / (3
        // + 1) = 0.75 of the way along. A corner at depth 0 makes the product 0, so it is kept
        // once by the line above and not added again.
        if (depth(from) * depth(to) < 0) kept.push_back(mix(from, to, depth(from) / (depth(from) - depth(to))));
    }
    return kept;
}

// No points give an empty box, which happens when `clipped` leaves nothing of an outline.
Rect boundsOf(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::between(low, high);
}

// Cuts by one side of the box after another, each taking what the last one left. The corners keep
// their order and the polygon stays convex, as the fan in `addPolygon` needs; an outline that
// misses the box comes back empty.
std::vector<Vec2> clipped(std::span<const Vec2> outline, const Rect& box) {
    std::vector<Vec2> polygon(outline.begin(), outline.end());
    polygon = keepInside(polygon, [&](Vec2 point) { return point.x - box.x; });
    polygon = keepInside(polygon, [&](Vec2 point) { return point.y - box.y; });
    polygon = keepInside(polygon, [&](Vec2 point) { return box.right() - point.x; });
    return keepInside(polygon, [&](Vec2 point) { return box.top() - point.y; });
}

/// The part of a box in an upright picture's own space that is drawn on the pixels of `part`.
Rect cutTo(const Rect& box, const SDL_Rect& part, const Affine& toPixels) {
    // Two opposite corners are enough only because the picture is upright. Either may come out as
    // the lower one, since a flipped axis swaps them, so they are sorted before the overlap is
    // taken.
    const Vec2 one = toPixels.undo({static_cast<float>(part.x), static_cast<float>(part.y)});
    const Vec2 other = toPixels.undo({static_cast<float>(part.x + part.w), static_cast<float>(part.y + part.h)});
    return box.overlap(Rect::between({std::min(one.x, other.x), std::min(one.y, other.y)},
                                     {std::max(one.x, other.x), std::max(one.y, other.y)}));
}

/// Whether a picture so placed falls on the pixels at its own size, mirrored or not.
bool atOwnSize(const Affine& toPixels) {
    return toPixels.axisAligned() && std::abs(toPixels.xAxis.x) == 1 && std::abs(toPixels.yAxis.y) == 1;
}

// A fill has no texture and is answered before the query; a query that fails counts as no as well.
bool isOneTexel(SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    return texture && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0 && width * height == 1;
}

}  // namespace

// The size is rounded first and the place worked out from it, so the view lies on whole pixels. A
// view 1440 wide in an output of 1921 starts at 481 / 2 = 240, and the odd pixel goes to the bar
// on the right. At least one pixel is kept each way, so the view is never empty.
SDL_Rect viewIn(Size output, Size frame) {
    const Rect view = fitted(frame, output);
    const int width = std::max(1, static_cast<int>(std::lround(view.width)));
    const int height = std::max(1, static_cast<int>(std::lround(view.height)));
    return {(static_cast<int>(output.width) - width) / 2, (static_cast<int>(output.height) - height) / 2, width,
            height};
}

// Starts without a screen; `screen` makes one, as large as the first frame, when something is
// first presented or saved.
std::unique_ptr<Graphics> headlessGraphics() { return std::make_unique<Renderer>(nullptr); }

std::unique_ptr<Graphics> offscreenGraphics(Size size) { return std::make_unique<Renderer>(Screen::offscreen(size)); }

// Only the header decides whether there is a picture. One whose pixels prove damaged is still
// returned, with its size, and the journal hears of it when they are decoded.
std::shared_ptr<Picture> Renderer::loadPicture(const std::string& path) {
    // Enough to keep eight cores busy while a scene is set up, and few enough that their pixels take little memory.
    constexpr std::size_t kDecodedAtOnce = 8;
    const auto size = pngSize(path);
    if (!size) return nullptr;
    // Holds its own copy of the path, because the closures below outlive this call.
    const auto reported = [path](Surveyed decoded) {
        if (!decoded.pixels) journal().missing(std::filesystem::path(path).filename());
        return decoded;
    };
    if (!decodesEarly_) {
        return std::make_shared<TexturedPicture>(
            *size, [path, reported](Alpha alpha) { return reported(surveyed(decodePng(path, alpha))); });
    }
    // The alpha must be settled before the thread starts, so the picture's closure below ignores
    // the one it is handed.
    const Alpha alpha = screen_->premultiplies() ? Alpha::Premultiplied : Alpha::Straight;
    // The file is read here, as it is now, and decoded and surveyed aside; or when it is drawn or the set-up ends,
    // where no thread can be had.
    auto decoding = std::make_shared<std::future<Surveyed>>(std::async(
        std::launch::async | std::launch::deferred,
        [bytes = readFile(path).value_or(""), alpha] { return surveyed(decodePngBytes(bytes, alpha, Memory::Own)); }));
    // A future can only be moved, so it is shared through a pointer to let the closure be copied.
    // `get` waits for the thread, or does the decoding here if it was put off, and may be called
    // only once.
    auto picture =
        std::make_shared<TexturedPicture>(*size, [decoding, reported](Alpha) { return reported(decoding->get()); });
    decoding_.push_back(picture);
    // The ninth picture makes this wait for the first, which has had the longest time to decode,
    // and leaves eight in the queue.
    if (decoding_.size() > kDecodedAtOnce) finishOldest();
    return picture;
}

// Must come before a frame is recorded: `present` and `savePng` both begin with it.
void Renderer::finishLoading() {
    while (!decoding_.empty()) finishOldest();
}

// Needs a queue that is not empty, which both callers see to. The picture is uploaded before it is
// popped, as the queue may hold the last reference to it.
void Renderer::finishOldest() {
    decoding_.front()->upload(*screen_);
    decoding_.pop_front();
}

std::shared_ptr<Picture> Renderer::renderText(const std::string& text, const TextStyle& style) {
    if (!typesetter_) typesetter_.emplace();
    // Kept behind a shared pointer so that the closure can premultiply the pixels in place and
    // then move them out. They can be had from it only once.
    auto pixels = std::make_shared<Surface>(typesetter_->render(text, style));
    if (!*pixels) return nullptr;
    return std::make_shared<TexturedPicture>(Size{(*pixels)->w, (*pixels)->h}, [pixels](Alpha alpha) {
        if (alpha == Alpha::Premultiplied) premultiply(**pixels, {0, 0, (*pixels)->w, (*pixels)->h});
        return surveyed(std::move(*pixels));
    });
}

// The size matters only to the first call without a screen; later frames of another size get the
// same screen.
Screen& Renderer::screen(Size sizeIfNew) {
    if (!screen_) screen_ = Screen::offscreen(sizeIfNew);
    return *screen_;
}

void Renderer::present(Size frame, const Drawing& drawing) {
    finishLoading();
    const Screen& target = screen(frame);
    SDL_Renderer* renderer = target.renderer();
    record(next_, frame, drawing);
    // Cleared here as well as in `paint`, so that a frame in which nothing changed counts no
    // filled pixels.
    filled_ = 0;
    const Size output = next_.output();
    // Asked before the lists are swapped, since it compares the new output with that of `shown_`,
    // and asked once a frame, since it also notes that this frame will be there for the next.
    const bool whole = !keepsLastFrame(output);
    redrawn_ = whole ? std::vector{SDL_Rect{0, 0, static_cast<int>(output.width), static_cast<int>(output.height)}}
                     : uncut(next_, next_.changesSince(shown_));
    // From here on `shown_` is the new frame, even if nothing needs painting, and the old list is
    // recorded over next time.
    std::swap(shown_, next_);
    if (redrawn_.empty()) return;
    // Where the window forgets what it showed, the frame is drawn on one kept aside, and all of it shown.
    const auto draw = [&] {
        // A whole frame is painted through its view alone, as the bars around it are cleared
        // first. Otherwise the bars still stand from an earlier frame.
        paint(shown_, whole ? std::vector{shown_.view()} : redrawn_, whole);
        return true;
    };
    if (kept_) {
        target.drawOn(kept_.get(), draw);
        // All of it is copied even when only a small box was redrawn, because the window no longer
        // holds the rest.
        SDL_RenderCopy(renderer, kept_.get(), nullptr, nullptr);
    } else {
        draw();
    }
    target.present();
}

// Null unless the last frame can still be read back, from the texture kept aside if there is one
// and from the screen itself if not. A failed read also gives null rather than pixels half filled.
Surface Renderer::shownPixels() const {
    if (!lastIsShown_) return nullptr;
    SDL_Renderer* renderer = screen_->renderer();
    const auto [width, height] = shown_.output();
    Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    const auto read = [&] {
        return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0;
    };
    if (pixels && !(kept_ ? screen_->drawOn(kept_.get(), read) : read())) pixels.reset();
    return pixels;
}

bool Renderer::savePng(const std::string& path, Size frame, const Drawing& drawing) {
    finishLoading();
    SDL_Renderer* renderer = screen(frame).renderer();
    const int width = static_cast<int>(frame.width);
    const int height = static_cast<int>(frame.height);
    const Texture target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    // Three bytes a pixel, the layout that `encodePng` tells libpng to expect.
    const Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    std::string png;
    if (target && pixels) {
        screen_->drawOn(target.get(), [&] {
            // A list of its own leaves `shown_` and `next_` alone, so the next `present` still
            // compares with what is on the screen. It is recorded inside `drawOn` because SDL
            // gives the size of the target texture while one is set, and `record` fits the view to
            // that size.
            DisplayList list;
            record(list, frame, drawing);
            paint(list, std::array{list.view()}, true);
            if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) == 0)
                png = encodePng(*pixels);
            return true;
        });
    }
    if (png.empty()) logLine("Cannot draw " + path + ": " + SDL_GetError());
    // Every failure above leaves `png` empty, and then the file at `path` is not touched.
    return !png.empty() && replaceFile(path, png);
}

void Renderer::record(DisplayList& list, Size frame, const Drawing& drawing) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(screen_->renderer(), &width, &height);
    list.start(frame, viewIn({width, height}, frame), {width, height});
    // Set before the callback runs, because the drawing calls use it to work out their boxes of
    // pixels and the size of copy they need.
    frameToPixels_ = list.toPixels();
    // Points to a list only while the callback runs; the drawing calls follow it unchecked, so
    // they may be made only from there.
    recording_ = &list;
    drawing();
    recording_ = nullptr;
}

// Tells whether the last frame still lies where this one will be drawn, so that painting the
// changes is enough. It also makes, replaces or drops the texture kept aside.
bool Renderer::keepsLastFrame(Size output) {
    const bool sameSize = shown_.output() == output;
    if (screen_->keepsWhatIsShown()) {
        kept_.reset();
    } else if (!kept_ || !sameSize) {
        kept_.reset(SDL_CreateTexture(screen_->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      static_cast<int>(output.width), static_cast<int>(output.height)));
        // The copy to the window must replace what is there, alpha included, rather than blend
        // with it.
        if (kept_) SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
        // A new texture holds no frame yet.
        lastIsShown_ = false;
    }
    // Without a frame to keep, each is drawn whole.
    const bool keeps = screen_->keepsWhatIsShown() || kept_;
    // The exchange stands first so that it runs whatever the other tests say. The first frame
    // finds false and is drawn whole, but leaves true behind, so the second of the same size can
    // be drawn in part.
    return std::exchange(lastIsShown_, keeps) && keeps && sameSize;
}

void Renderer::paint(const DisplayList& list, std::span<const SDL_Rect> boxes, bool bars) {
    SDL_Renderer* renderer = screen_->renderer();
    frameToPixels_ = list.toPixels();
    // Pieces are found by the number of their call, which means something else in another list.
    pieces_.clear();
    filled_ = 0;
    if (bars) {
        // Done before any clip is set for this list, over the whole target; the view is then
        // painted on top.
        SDL_SetRenderDrawColor(renderer, kBars.r, kBars.g, kBars.b, 255);
        SDL_RenderClear(renderer);
    }
    for (const SDL_Rect& box : boxes) {
        // Pictures reach past the frame, and must not show on the bars.
        const SDL_Rect& clip = clip_ = overlapOf(box, list.view());
        SDL_RenderSetClipRect(renderer, &clip);
        // What lies under a call that covers the whole box never shows.
        const std::optional<std::size_t> cover = list.lastCovering(clip);
        if (!cover) {
            // Without a covering call the box would show the old frame through whatever is blended
            // on it, so it starts again from opaque black.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer, &clip);
        }
        // Nor does what lies in tiles that later calls cover whole.
        for (std::size_t call = cover.value_or(0); call < list.commands().size(); ++call) {
            const SDL_Rect reached = overlapOf(list.commands()[call].box, clip);
            if (!SDL_RectEmpty(&reached) && !list.hidden(call, reached)) paintCommand(call, list);
        }
        // The triangles must go out before the next box sets another clip, or they would be cut by
        // the wrong one.
        flush();
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Renderer::paintCommand(std::size_t call, const DisplayList& list) {
    const Command& command = list.commands()[call];
    switch (command.kind) {
        case Command::Kind::Region: return paintRegion(call, list);
        case Command::Kind::Shape: return paintShape(command, list.outlineOf(command));
        case Command::Kind::Fill:
            const auto [r, g, b, a] = command.paint.tint;
            return addPolygon({}, list.outlineOf(command), {}, {}, {r, g, b, a});
    }
}

const TexturedPicture* Renderer::readyToDraw(const Picture& picture, const Rect& region, const Affine& toFrame,
                                             Paint paint) {
    // Tested before the upload, so a picture that is fully transparent or outside the frame costs
    // nothing here. A picture whose decoding failed has no texture, and is left out below.
    if (paint.tint.a == 0 || !toFrame.apply(region).intersects(recording_->frame())) return nullptr;
    // Pictures drawn here must be ones that this renderer made, as the cast is not checked.
    const auto& ours = static_cast<const TexturedPicture&>(picture);
    ours.upload(*screen_);
    return ours.texture() ? &ours : nullptr;
}

SDL_Rect Renderer::pixelsOf(const Rect& box, const Affine& toFrame) const {
    return overlapOf(pixelsAround((frameToPixels_ * toFrame).apply(box)), recording_->view());
}

void Renderer::drawRegion(const Picture& picture, const Rect& region, const Affine& toFrame, Paint paint) {
    const TexturedPicture* ready = readyToDraw(picture, region, toFrame, paint);
    if (!ready) return;
    const Coverage& coverage = ready->coverage();
    Command& command = recording_->add({.kind = Command::Kind::Region,
                                        .picture = ready,
                                        .serial = ready->serial(),
                                        .region = region,
                                        .toFrame = toFrame,
                                        .paint = paint});
    // Cut to the bounds of what the picture shows, so that moving an empty margin does not have
    // pixels redrawn.
    command.box = pixelsOf(region.overlap(coverage.bounds), toFrame);
    const Affine toPixels = frameToPixels_ * toFrame;
    // The pixels in the view of each of the picture's boxes, as `round` finds them.
    const auto pixelsOfEach = [&](const std::vector<Rect>& boxes, auto round) {
        std::vector<SDL_Rect> pixels;
        for (const Rect& box : boxes) {
            // What a box is sure to fill is rounded by `pixelsWithin`, and what it may merely
            // touch by `pixelsAround`. Mixed up, a pixel half covered could hide what lies under
            // it, or a changed one be missed.
            const SDL_Rect inView = overlapOf(round(toPixels.apply(box)), recording_->view());
            if (!SDL_RectEmpty(&inView)) pixels.push_back(inView);
        }
        return pixels;
    };
    // Its solid boxes set their pixels whatever lay there.
    if (drawnBoxByBox(command) && covers(paint))
        recording_->setCovers(command, pixelsOfEach(coverage.opaque, pixelsWithin));
    // Moved over a view that it covers, a picture of one colour but for its detail changes only around the detail.
    const bool whole = region == Rect{{}, picture.size()};
    // The bounds must hold the whole view: if an edge of the picture lay inside it, moving the
    // picture would change pixels along that edge too, and not only around the detail.
    if (coverage.rim && cutsExactly() && whole && fullSize(command) && toFrame.axisAligned() &&
        contains(pixelsWithin(toPixels.apply(coverage.bounds)), recording_->view())) {
        recording_->setDetail(command, *coverage.rim, pixelsOfEach(coverage.detail, pixelsAround),
                              pixelsOfEach(coverage.clear, pixelsWithin));
    }
}

// True when the level chosen for this scale is the picture's own texture rather than a smaller
// copy.
bool Renderer::fullSize(const Command& command) const {
    const TexturedPicture& picture = *command.picture;
    return picture.levelFor(scaleOf(command.toFrame), *screen_).texture.get() == picture.texture();
}

bool Renderer::unscaled(const Command& command) const { return atOwnSize(frameToPixels_ * command.toFrame); }

bool Renderer::drawnBoxByBox(const Command& command) const {
    // Box by box pays only for a large picture, and leaves no cracks only while it is upright. A smaller copy blurs
    // the edges of the solid boxes, so it is drawn whole.
    constexpr float kLargeArea = 200 * 200;
    const Rect& region = command.region;
    // The boxes of the coverage describe the whole picture, so a part of it never qualifies. By
    // area, 200 by 200 does and 199 by 200 does not. `drawRegion` claims covered pixels by this
    // answer and `paintRegion` paints by it, so both must get the same one for a command.
    return region == Rect{{}, command.picture->size()} && fullSize(command) && command.toFrame.axisAligned() &&
           region.width * region.height >= kLargeArea && boxesMeet(command);
}

// Even a tint of 254 lets a little of what lies below through, and added light always does.
bool Renderer::covers(Paint paint) { return paint.tint.a == 255 && !paint.additive; }

void Renderer::paintRegion(std::size_t call, const DisplayList& list) {
    const Command& command = list.commands()[call];
    const TexturedPicture& picture = *command.picture;
    const TexturedPicture::Level& level = picture.levelFor(scaleOf(command.toFrame), *screen_);
    const Affine toPixels = frameToPixels_ * command.toFrame;
    const auto add = [&](const Rect& box, SDL_BlendMode blend) {
        addPolygon({level.texture.get(), blend}, cornersOf(box, toPixels), command.toFrame, level.toTexture,
                   colourFor(command.paint));
    };
    if (!drawnBoxByBox(command)) {
        const Rect shown = command.region.overlap(picture.coverage().bounds);
        if (!shown.empty()) add(shown, blendFor(command.paint));
        return;
    }
    // Only the pieces that reach the clip: a large picture has many.
    for (const Piece& piece : piecesOf(call, list)) {
        if (SDL_HasIntersection(&piece.pixels, &clip_)) add(piece.box, piece.blend);
    }
}

const std::vector<Renderer::Piece>& Renderer::piecesOf(std::size_t call, const DisplayList& list) {
    // Worked out once for each call in a `paint` and used again for every box. A call that turned
    // out to have no pieces has its entry too, so it is not tried again.
    const auto [found, isNew] = pieces_.try_emplace(call);
    std::vector<Piece>& pieces = found->second;
    if (!isNew) return pieces;
    const Command& command = list.commands()[call];
    const Affine toPixels = frameToPixels_ * command.toFrame;
    const SDL_BlendMode blended = blendFor(command.paint);
    const auto cut = [&](const Rect& box, SDL_BlendMode blend) {
        const SDL_Rect pixels = overlapOf(pixelsAround(toPixels.apply(box)), list.view());
        if (box.empty() || SDL_RectEmpty(&pixels)) return;
        // Where cuts are not exact the box stays whole, though later calls may hide parts of it.
        if (!cutsExactly()) return pieces.push_back({box, pixels, blend});
        // Cut along the edges of whole pixels, the pieces fill just the pixels that the box would.
        for (const SDL_Rect& part : list.shownParts(call, pixels)) {
            // A box shown in full keeps its own edges, rather than ones carried to pixels and
            // back, which rounding could shift.
            pieces.push_back(
                {contains(part, pixels) ? box : cutTo(box, part, toPixels), overlapOf(part, pixels), blend});
        }
    };
    // Solid boxes that cover are written without blending: the result is the same, and what lies
    // below need not be read.
    for (const Rect& box : command.picture->coverage().solid)
        cut(box, covers(command.paint) ? SDL_BLENDMODE_NONE : blended);
    for (const Rect& box : command.picture->coverage().blended) cut(box, blended);
    return pieces;
}

void Renderer::drawShape(const Picture& picture, std::span<const Vec2> outline, const Affine& toFrame, Paint paint) {
    const TexturedPicture* ready = readyToDraw(picture, {{}, picture.size()}, toFrame, paint);
    if (!ready) return;
    // Still in the picture's own space, where the coverage is measured; the command carries the
    // placement apart from it.
    const std::vector<Vec2> shown = clipped(outline, ready->coverage().bounds);
    ready->levelFor(scaleOf(toFrame), *screen_);  // made now, rather than while the frame is drawn
    Command& command = recording_->add(
        {.kind = Command::Kind::Shape, .picture = ready, .serial = ready->serial(), .toFrame = toFrame, .paint = paint},
        shown);
    command.box = pixelsOf(boundsOf(shown), toFrame);
}

void Renderer::paintShape(const Command& command, std::span<const Vec2> outline) {
    const TexturedPicture::Level& level = command.picture->levelFor(scaleOf(command.toFrame), *screen_);
    addPolygon({level.texture.get(), blendFor(command.paint)}, outline, command.toFrame, level.toTexture,
               colourFor(command.paint));
}

// The outline must be convex, as it is drawn as a fan from its first corner. It is already in the
// frame's space, so its box needs no placement of its own.
void Renderer::fillShape(std::span<const Vec2> convexOutline, Colour colour) {
    Command& command = recording_->add({.kind = Command::Kind::Fill, .paint = {colour}}, convexOutline);
    command.box = pixelsOf(boundsOf(convexOutline), {});
}

// The square root of how much an area grows, whichever way the picture is turned or mirrored. Axes
// of (2, 0) and (0, -8) give -16, and so a scale of 4.
float Renderer::scaleOf(const Affine& toFrame) const {
    const Affine toPixels = frameToPixels_ * toFrame;
    return std::sqrt(std::abs(toPixels.xAxis.x * toPixels.yAxis.y - toPixels.xAxis.y * toPixels.yAxis.x));
}

SDL_BlendMode Renderer::blendFor(Paint paint) const {
    // What is there is weakened by the alpha of what is drawn, which is then added as it is. With
    // the alpha of 0 that `colourFor` gives to light, nothing is weakened, so this one mode serves
    // both kinds of paint.
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (screen_->premultiplies()) return premultiplied;
    return paint.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color Renderer::colourFor(Paint paint) const {
    const auto [r, g, b, a] = paint.tint;
    if (!screen_->premultiplies()) return {r, g, b, a};
    // Premultiplied, light that hides nothing behind it is just a colour without alpha.
    const auto weighted = [alpha = a](Uint8 channel) { return static_cast<Uint8>(channel * alpha / 255); };
    // A channel of 200 at alpha 128 becomes 200 * 128 / 255 = 100, worked out as int so that the
    // product fits.
    return {weighted(r), weighted(g), weighted(b), paint.additive ? Uint8{0} : a};
}

void Renderer::addPolygon(Brush brush, std::span<const Vec2> corners, const Affine& toFrame, const Affine& toTexture,
                          SDL_Color colour) {
    // Triangles already gathered belong to the old brush, so they are drawn before it is replaced.
    if (brush != brush_) flush();
    brush_ = brush;
    const Affine toPixels = placed(frameToPixels_ * toFrame, brush.texture);
    const auto vertex = [&](Vec2 corner) {
        const Vec2 at = toPixels.apply(corner);
        const Vec2 texel = toTexture.apply(corner);
        // Rounding may carry a corner slightly past the edge of the texture, and the clamp brings
        // it back.
        return SDL_Vertex{{at.x, at.y}, colour, {std::clamp(texel.x, 0.f, 1.f), std::clamp(texel.y, 0.f, 1.f)}};
    };
    const bool keepApart = asTriangles(brush.texture, toFrame);
    // Five corners make three triangles, all sharing the first corner; fewer than three make none.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // A triangle without area goes before each real one, so that two real ones never follow
        // each other and are not taken together for a box to copy.
        if (keepApart) triangles_.insert(triangles_.end(), 3, vertex(corners[0]));
        triangles_.insert(triangles_.end(), {vertex(corners[0]), vertex(corners[i - 1]), vertex(corners[i])});
    }
    const Rect bounds = toPixels.apply(boundsOf(corners));
    const auto low = [](float edge) { return static_cast<int>(std::floor(edge)); };
    const auto high = [](float edge) { return static_cast<int>(std::ceil(edge)); };
    // Counts the box around the polygon within the clip, so a slanted shape counts for more than
    // it fills. Edges at 10.2 and 19.5 give 10 to 20.
    const SDL_Rect reached = overlapOf(
        {low(bounds.x), low(bounds.y), high(bounds.right()) - low(bounds.x), high(bounds.top()) - low(bounds.y)},
        clip_);
    filled_ += std::int64_t{reached.w} * reached.h;
}

void Renderer::flush() {
    // The brush may change while nothing is gathered, as it does at the first polygon.
    if (triangles_.empty()) return;
    SDL_Renderer* renderer = screen_->renderer();
    if (brush_.texture) {
        SDL_SetTextureBlendMode(brush_.texture, brush_.blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, brush_.blend);
    }
    SDL_RenderGeometry(renderer, brush_.texture, triangles_.data(), static_cast<int>(triangles_.size()), nullptr, 0);
    triangles_.clear();
}

// What the software renderer needs apart from GL; the rules are listed where they are declared.

std::array<Vec2, 4> Renderer::cornersOf(const Rect& box, const Affine& toPixels) {
    // Names the corners by where they land on the pixels, so a mirrored picture still starts at
    // the top left and goes round the same way; its texture is what turns over.
    const auto [left, right] = toPixels.xAxis.x > 0 ? std::pair{box.x, box.right()} : std::pair{box.right(), box.x};
    const auto [top, bottom] = toPixels.yAxis.y < 0 ? std::pair{box.top(), box.y} : std::pair{box.y, box.top()};
    return {{{left, top}, {left, bottom}, {right, bottom}, {right, top}}};
}

Affine Renderer::placed(Affine toPixels, SDL_Texture* texture) const {
    // Moved down onto the whole pixel where its copy would start anyway, its corners lie exactly its size apart.
    if (software() && texture && atOwnSize(toPixels))
        toPixels.origin = {std::floor(toPixels.origin.x), std::floor(toPixels.origin.y)};
    return toPixels;
}

bool Renderer::asTriangles(SDL_Texture* texture, const Affine& toFrame) const {
    // A single texel would be copied as a box cut short by the clip, which takes as much less of the texture and so
    // leaves nothing of it.
    return software() && (!toFrame.axisAligned() || isOneTexel(texture));
}

bool Renderer::cutKeepsSamples(const Command& command) const {
    // A fill has nothing to sample, and triangles are sampled pixel by pixel.
    if (command.kind == Command::Kind::Fill || asTriangles(command.picture->texture(), command.toFrame)) return true;
    // Copied texel for pixel, and not mirrored, a cut leaves the rest where it was.
    const Affine toPixels = frameToPixels_ * command.toFrame;
    // Heights rise in a picture while rows of pixels count downwards, so an upright picture has a
    // negative y here.
    return fullSize(command) && atOwnSize(toPixels) && toPixels.xAxis.x > 0 && toPixels.yAxis.y < 0;
}

// Widens the boxes to be redrawn until none cuts through a call whose samples would shift if it
// were cut; otherwise the redrawn part would not match the pixels left around it.
std::vector<SDL_Rect> Renderer::uncut(const DisplayList& list, std::vector<SDL_Rect> boxes) const {
    if (!software() || boxes.empty()) return boxes;
    const std::span<const Command> commands = list.commands();
    std::vector<std::size_t> cutMoves;
    for (std::size_t call = 0; call < commands.size(); ++call) {
        if (!cutKeepsSamples(commands[call])) cutMoves.push_back(call);
    }
    for (SDL_Rect& box : boxes) {
        // Growing for one call may reach into another, so the calls are gone through until nothing
        // changes. A box from 0 to 10 that meets a call from 5 to 30 grows to 30, and then meets
        // one from 25 to 40. This ends, as each step makes the box larger and the calls are
        // finite.
        for (bool grown = true; grown;) {
            grown = false;
            for (const std::size_t call : cutMoves) {
                const SDL_Rect& reaches = commands[call].box;
                const SDL_Rect reached = overlapOf(reaches, box);
                if (SDL_RectEmpty(&reached) || contains(box, reaches) || list.hidden(call, reached)) continue;
                SDL_UnionRect(&box, &reaches, &box);
                grown = true;
            }
        }
    }
    // Grown, boxes come to hold others, often the whole view each.
    std::vector<SDL_Rect> kept;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto holds = [&](std::size_t other) {
            // Of two equal boxes only the earlier is kept; without the comparison of their numbers
            // each would drop the other and neither would be redrawn.
            return other != i && contains(boxes[other], boxes[i]) && (!contains(boxes[i], boxes[other]) || other < i);
        };
        if (std::ranges::none_of(std::views::iota(std::size_t{0}, boxes.size()), holds)) kept.push_back(boxes[i]);
    }
    return kept;
}

}  // namespace cinema::sdl

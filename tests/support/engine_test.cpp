/*
 * Runs an engine without a window on a scratch folder, and makes the pictures, sounds and
 * characters that tests put there. A test supplies its assets, builds on `stage`, steps the engine
 * by frames of a sixtieth of a second, and then looks at a Shot, at the noted events, at `log` or
 * at `trace`. Points count from the bottom left throughout, while PNG rows run from the top, so
 * both the writing and the reading of pictures turn the rows over. The matchers allow for small
 * errors of rounding and drawing.
 */
#include "support/engine_test.h"

#include <png.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/log.h"
#include "engine/sdl/backends.h"

namespace cinema {
namespace {

using testing::AllOf;
using testing::Field;

auto near(float value) { return testing::FloatNear(value, 0.01f); }

// Each channel may be off by 4: 251 passes for 255, 250 does not. Alpha is not compared, so kClear
// looks like kBlack.
bool alike(Colour a, Colour b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 4;
}

MATCHER_P(Resembles, colour, "") { return alike(arg, colour); }

}  // namespace

// GoogleTest finds these by the namespace of their argument, so they have to stay in `cinema`,
// next to the types they print.
void PrintTo(Vec2 point, std::ostream* out) { *out << formatted("(%g, %g)", point.x, point.y); }
void PrintTo(Size size, std::ostream* out) { *out << formatted("%g x %g", size.width, size.height); }
void PrintTo(const Rect& box, std::ostream* out) {
    *out << formatted("%g x %g at (%g, %g)", box.width, box.height, box.x, box.y);
}
void PrintTo(Colour colour, std::ostream* out) { *out << formatted("#%02x%02x%02x", colour.r, colour.g, colour.b); }

testing::Matcher<Vec2> IsAt(Vec2 point) {
    return AllOf(Field("x", &Vec2::x, near(point.x)), Field("y", &Vec2::y, near(point.y)));
}

testing::Matcher<Rect> IsBox(Rect box) {
    return AllOf(Field("x", &Rect::x, near(box.x)), Field("y", &Rect::y, near(box.y)),
                 Field("width", &Rect::width, near(box.width)), Field("height", &Rect::height, near(box.height)));
}

testing::Matcher<Colour> LooksLike(Colour colour) { return Resembles(colour); }

Shot::Shot(const std::string& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
    // Has to be checked before the next line, which replaces the file's own format with the one
    // wanted in memory: four bytes a pixel, laid straight into the Colours.
    EXPECT_EQ(image.format, png_uint_32{PNG_FORMAT_RGB}) << "saved pictures have no alpha";
    image.format = PNG_FORMAT_RGBA;
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    pixels_.resize(std::size_t{image.width} * image.height);
    png_image_finish_read(&image, nullptr, pixels_.data(), 0, nullptr);
}

// Fractions are cut off and the row is turned over: in a picture of 400 x 300, the point (10, 0)
// is pixel 299 * 400 + 10 = 119610.
Colour Shot::at(Vec2 point) const {
    return pixels_.at((height_ - 1 - static_cast<int>(point.y)) * width_ + static_cast<int>(point.x));
}

// Every matching pixel counts as a box of 1 x 1, so pixels 3 to 6 of a row give a width of 4.
// Without a match the box stays as constructed.
Rect Shot::boxOf(Colour colour) const {
    Rect box;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (alike(at({x, y}), colour)) box = box.united({x, y, 1, 1});
        }
    }
    return box;
}

EngineTest::EngineTest() {
    // Comes before the start so that `log` also holds what the engine says while starting.
    redirectLog([this](std::string_view line) { log.emplace_back(line); });
    start(sdl::headlessGraphics());
}

EngineTest::~EngineTest() {
    // The engine goes first, while its last messages can still reach `log`. Then the redirection
    // goes, as it refers to this fixture.
    engine.reset();
    redirectLog(nullptr);
}

// A second call destroys the old engine and with it the scene that `stage` pointed to. The log,
// the trace and the noted events carry on from before.
void EngineTest::start(std::unique_ptr<Graphics> graphics, std::unique_ptr<Speaker> speaker) {
    engine.emplace(Platform{.assetFolder = folder.path(),
                            .dataFolder = folder / "data",
                            .graphics = std::move(graphics),
                            .speaker = std::move(speaker),
                            .windowSize = kStage,
                            .seed = 1});
    journal().observe([this](const Event& event) { events_.push_back(event); });
    director().replaceScene([] { return std::make_unique<Scene>(); });
    // Lets the replacement take place before `stage` is read from the director.
    director().settle();
    stage = director().runningScene();
}

void EngineTest::supply(const std::string& name, std::string_view bytes) const {
    std::ofstream(folder / name) << bytes;
}

void EngineTest::supplyPicture(const std::string& name, Size size, const std::function<Colour(Vec2)>& colourAt) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.width),
                    .height = static_cast<png_uint_32>(size.height),
                    .format = PNG_FORMAT_RGBA};
    std::vector<Colour> pixels;
    // Top row first, as PNG wants it. The count drops inside the condition because it is unsigned:
    // a height of 8 gives 7 down to 0.
    for (auto y = image.height; y-- > 0;) {
        for (auto x = 0U; x < image.width; ++x) pixels.push_back(colourAt({x, y}));
    }
    ASSERT_TRUE(png_image_write_to_file(&image, (folder / name).c_str(), 0, pixels.data(), 0, nullptr));
}

void EngineTest::supplyIndexedPicture(const std::string& name, Size size,
                                      const std::function<Colour(Vec2)>& colourAt) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.width),
                    .height = static_cast<png_uint_32>(size.height),
                    .format = PNG_FORMAT_RGBA_COLORMAP};
    std::vector<Colour> palette;
    std::vector<png_byte> indices;
    for (auto y = image.height; y-- > 0;) {
        for (auto x = 0U; x < image.width; ++x) {
            const Colour colour = colourAt({x, y});
            const auto known = std::ranges::find(palette, colour);
            // For a new colour, find returns the end, whose distance is the very index that
            // push_back then gives it. The index has to be taken first, since push_back can
            // invalidate the iterator.
            indices.push_back(static_cast<png_byte>(known - palette.begin()));
            if (known == palette.end()) palette.push_back(colour);
        }
    }
    // A 257th colour would not fit the byte and wrap to index 0, so no file is written then.
    ASSERT_LE(palette.size(), 256U);
    image.colormap_entries = static_cast<png_uint_32>(palette.size());
    ASSERT_TRUE(png_image_write_to_file(&image, (folder / name).c_str(), 0, indices.data(), 0, palette.data()));
}

void EngineTest::supplyPicture(const std::string& name, Size size, Colour colour) const {
    supplyPicture(name, size, [=](Vec2) { return colour; });
}

// Needs sox and lame on the machine. The title puts an ID3v2 tag ahead of the sound, so whatever
// reads the file has to get past it.
void EngineTest::supplyTone(const std::string& name, double seconds, int hertz) const {
    const std::string command = formatted(
        "sox -V1 -D -r 44100 -n -c 1 -b 16 -t wav - synth %f sine %d vol 0.25 | "
        "lame --quiet -V 2 --add-id3v2 --tt tone - '%s'",
        seconds, hertz, (folder / name).c_str());
    ASSERT_EQ(std::system(command.c_str()), 0);
}

// The entries go in as they are, so they must be plist keys and values already. Each call writes
// "spark.png" again, 8 x 8 and white.
void EngineTest::supplyEmitter(const std::string& name, const std::string& entries) const {
    supplyPicture("spark.png", {8, 8});
    supply(name, "<plist><dict><key>picture</key><string>spark.png</string>" + entries + "</dict></plist>");
}

void EngineTest::supplyPuppet() const {
    // Each colour reaches at least 2 pixels beyond its piece in the atlas, so that smoothing at an
    // edge finds no foreign colour. The body takes rows 2 to 82 from the top, and red fills rows 0
    // to 84.
    supplyPicture("puppet.page.png", {140, 100}, [](Vec2 at) {
        if (at.x < 44) return at.y >= 16 ? kRed : kClear;
        if (at.y < 56) return kClear;
        return at.x < 92 ? kGreen : kBlue;
    });
    // The 2 after the page's name halves the sizes: 40 x 80 pixels make the body of 20 x 40. The
    // head bone at y 40 thus sits on its upper edge.
    supply("puppet.atlas",
           "puppet.page.png\t2\n"
           "body\t2\t2\t40\t80\t20\t80\n"
           "green face\t48\t2\t40\t40\t20\t40\n"
           "blue face\t96\t2\t40\t40\t20\t40\n");
    supply("puppet.json", R"({
        "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 40}],
        "slots": [{"name": "body", "bone": "root", "picture": "body"},
                  {"name": "face", "bone": "head", "picture": "green face"}],
        "animations": [
            {"name": "Walk", "duration": 1, "bones": {"root": {"move": [[0, 0, 0], [1, 100, 0]]}}},
            {"name": "Bow", "duration": 0.5, "bones": {"root": {"rotate": [[0, 0], [0.5, 90]]}},
             "slots": {"face": [[0.25, "blue face"]]}}]})");
}

void EngineTest::runFrames(int count) {
    while (count-- > 0) engine->advance(1.0 / 60);
}

// Rounds to whole frames: 0.5 s is 30 frames, 0.01 s is one, and 0.005 s is none.
void EngineTest::runFor(double seconds) { runFrames(static_cast<int>(std::lround(seconds * 60))); }

// Overwrites the same file each time; earlier Shots keep their own pixels.
Shot EngineTest::shot() {
    const std::string path = folder / "shot.png";
    EXPECT_TRUE(engine->saveFrame(path));
    return Shot(path);
}

std::vector<std::string> EngineTest::noted(Event::Kind kind) const {
    std::vector<std::string> names;
    for (const Event& event : events_) {
        if (event.kind == kind) names.push_back(event.name);
    }
    return names;
}

// The name is copied, as the step runs later, and it is written on each run, not when the step is
// made.
Action EngineTest::mark(const std::string& name) {
    return call([this, name] { trace.push_back(name); });
}

}  // namespace cinema

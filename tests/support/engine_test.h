// A running engine with an empty scene, and a folder of assets that each test fills with the little it needs.
#pragma once

#include <gmock/gmock.h>

#include "driver/scratch_folder.h"
#include "engine/engine.h"

namespace cinema {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& box, std::ostream* out);
void PrintTo(Colour colour, std::ostream* out);

/// Equal but for rounding.
testing::Matcher<Vec2> IsAt(Vec2 point);
testing::Matcher<Rect> IsBox(Rect box);
testing::Matcher<Colour> LooksLike(Colour colour);

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kClear{0, 0, 0, 0};

/// The pixels of a PNG file, addressed like the frame: from the bottom left.
class Shot {
public:
    explicit Shot(const std::string& path);

    Size size() const { return {width_, height_}; }
    Colour at(Vec2 point) const;
    /// The box around the pixels that look like this colour.
    Rect boxOf(Colour colour) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

class EngineTest : public testing::Test {
protected:
    static constexpr Size kStage{400, 300};

    EngineTest();
    ~EngineTest() override;

    /// Replaces the engine with a new one on the same folders. The scene becomes `stage`.
    void start(std::unique_ptr<Graphics> graphics, std::unique_ptr<Speaker> speaker = std::make_unique<Speaker>());

    void supply(const std::string& name, std::string_view bytes) const;
    void supplyPicture(const std::string& name, Size size, const std::function<Colour(Vec2)>& colourAt) const;
    void supplyPicture(const std::string& name, Size size, Colour colour = kWhite) const;
    /// As the baker stores flat art: a palette of at most 256 colours, and a byte a pixel.
    void supplyIndexedPicture(const std::string& name, Size size, const std::function<Colour(Vec2)>& colourAt) const;
    /// An MP3 file of a sine at a quarter of full scale.
    void supplyTone(const std::string& name, double seconds, int hertz = 440) const;
    /// An emitter of "spark.png", with these further entries in its dictionary.
    void supplyEmitter(const std::string& name, const std::string& entries = "") const;
    /// The character "puppet": a red body of 20 x 40 that stands on the origin, and on top of it a face of 20 x 20,
    /// green or blue. "Walk" (1 s) goes 100 to the right, "Bow" (0.5 s) turns 90 degrees and ends on the blue face.
    void supplyPuppet() const;

    void runFrames(int count);
    void runFor(double seconds);
    Shot shot();
    /// The names in the journal's events of one kind so far.
    std::vector<std::string> noted(Event::Kind kind) const;

    /// A step that writes its name into `trace`.
    Action mark(const std::string& name);

    const ScratchFolder folder;  ///< Holds the assets, and the data folder.
    std::vector<std::string> log;
    std::vector<std::string> trace;
    std::optional<Engine> engine;
    Scene* stage = nullptr;

private:
    std::vector<Event> events_;
};

}  // namespace cinema

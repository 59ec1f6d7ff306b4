// What the fuzz targets share: an engine that draws nowhere, in which whatever a reader accepted is put to use.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/skeleton.h"

namespace cinema::fuzz {

/// Has every picture, and shows none.
class NoGraphics final : public Graphics {
    struct Blank final : Picture {
        Size size() const override { return {64, 64}; }
    };

    // Succeeds for every name, so that no image files are needed.
    std::shared_ptr<Picture> loadPicture(const std::string&) override { return std::make_shared<Blank>(); }
    std::shared_ptr<Picture> renderText(const std::string&, const TextStyle&) override { return nullptr; }
    void present(Size, const Drawing&) override {}
    bool savePng(const std::string&, Size, const Drawing&) override { return false; }
    void drawRegion(const Picture&, const Rect&, const Affine&, Paint) override {}
    void drawShape(const Picture&, std::span<const Vec2>, const Affine&, Paint) override {}
    void fillShape(std::span<const Vec2>, Colour) override {}
};

// Supply the files first, then build the node that reads them, then play it.
class Rehearsal {
public:
    Rehearsal() {
        redirectLog([](std::string_view) {});
    }
    ~Rehearsal() { std::filesystem::remove_all(folder_); }

    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // before a node reads them.
    void supply(const std::string& name, std::string_view bytes) { std::ofstream(folder_ / name) << bytes; }

    void playFrames(Node& node) {
        for (int frame = 0; frame < 6; ++frame) {
            engine_.advance(Director::kLongestFrame);
            node.drawTree(graphics());
            // Called for its computation only; the result is dropped.
            node.box();
        }
    }

    // Plays the puppet as it first stands, then each animation in two stretches of six frames: one
    // after it is set, one after it is added again.
    void playSkeleton(std::string_view json, std::string_view atlas) {
        supply("puppet.json", json);
        supply("puppet.atlas", atlas);
        Skeleton puppet("puppet");
        playFrames(puppet);
        for (const Animation& animation : puppet.data().animations) {
            puppet.setAnimation(animation.name, true);
            playFrames(puppet);
            puppet.addAnimation(animation.name);
            playFrames(puppet);
        }
    }

private:
    // Named by process, so that fuzzers running side by side do not share files, and declared
    // before engine_, which is built from it.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / formatted("cinema-fuzz-%d", getpid());
    Engine engine_{{folder_, folder_, std::make_unique<NoGraphics>()}};
};

}  // namespace cinema::fuzz

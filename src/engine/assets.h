// The files that ship with the game, loaded by name and shared between the nodes that use them.
// A file that is missing or damaged is reported and gives null; the game goes on without it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/dictionary.h"

namespace cinema {

class Picture;
struct EmitterData;
struct SkeletonData;

class Assets {
public:
    explicit Assets(const std::string& folder) : folder_(folder + "/") {}

    /// Where an asset lies. An absolute path, such as a saved picture's, stands for itself.
    std::string pathOf(const std::string& name) const { return name.starts_with('/') ? name : folder_ + name; }

    std::shared_ptr<const Picture> picture(const std::string& name);
    /// From "<name>.json" and "<name>.atlas".
    std::shared_ptr<const SkeletonData> skeleton(const std::string& name);
    std::shared_ptr<const EmitterData> emitter(const std::string& name);
    /// Empty when the file cannot be read.
    Dictionary dictionary(const std::string& name) const;

    /// Frees every picture that nobody holds, and makes saved pictures load afresh. Nodes keep what they show.
    void emptyPictureCache();
    /// Frees everything that nobody holds.
    void dropUnused();

private:
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

    std::shared_ptr<const SkeletonData> loadSkeleton(const std::string& name);

    std::string folder_;
    Cache<Picture> pictures_;
    Cache<SkeletonData> skeletons_;
    Cache<EmitterData> emitters_;
};

Assets& assets();

}  // namespace cinema

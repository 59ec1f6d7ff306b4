/*
 * Turns the text of an atlas and of a skeleton's JSON into plain data that is checked as it is
 * read. Names become list indexes on the way, which fixes the order: the atlas comes first, then
 * bones, slots and animations, each looked up in the lists already built. Damage in the JSON
 * throws from wherever it is found, and `SkeletonData::parse` turns that into an empty result, so
 * no half-built character gets out.
 */
#include "engine/skeleton_data.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace cinema {
namespace {

using Json = nlohmann::json;

void require(bool sound) {
    if (!sound) throw std::invalid_argument("damaged skeleton");
}

// Numbers must lie strictly between -1000000 and 1000000; a value that is no number throws too.
float numberOf(const Json& value) {
    const auto number = value.get<double>();
    require(std::abs(number) < 1e6);
    return static_cast<float>(number);
}

/// A member that may be left out; then it is null, which has no items.
const Json& optional(const Json& object, const char* key) {
    // Static, so that the reference outlives the call. The check comes first because `[]` on a
    // const object must not be given a missing key.
    static const Json absent;
    return object.contains(key) ? object[key] : absent;
}

float numberOr(const Json& object, const char* key, float fallback) {
    return object.contains(key) ? numberOf(object[key]) : fallback;
}

// An unknown name is damage; of two equal names the first is found.
template <class Named>
int indexOf(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    require(found != list.end());
    return static_cast<int>(found - list.begin());
}

// Null or left out means none, but a name that is given must exist.
template <class Named>
int indexOrNone(const std::vector<Named>& list, const Json& name) {
    return name.is_null() ? SkeletonData::kNone : indexOf(list, name.get<std::string>());
}

// Each key is an array that begins with its time. Times may repeat but not fall, since playback
// searches them by halves: 0, 0.5, 0.5 passes, and 0.5, 0.2 throws. A null list gives no keys.
template <class Read>
auto keysOf(const Json& list, Read readValue) {
    std::vector<Animation::Key<decltype(readValue(list))>> keys;
    for (const Json& key : list) {
        const float time = numberOf(key.at(0));
        require(keys.empty() || time >= keys.back().time);
        keys.push_back({time, readValue(key)});
    }
    return keys;
}

template <class Pair>
Pair pairOf(const Json& key) {
    return {numberOf(key.at(1)), numberOf(key.at(2))};
}

Animation animationOf(const Json& source, const SkeletonData& data) {
    Animation animation{source.at("name").get<std::string>(), numberOf(source.at("duration"))};
    // Playback divides by the duration and takes remainders by it, so 0 is refused.
    require(animation.duration > 0);
    for (const auto& [bone, keys] : optional(source, "bones").items()) {
        animation.bones.push_back(
            {indexOf(data.bones, bone),
             keysOf(optional(keys, "rotate"), [](const Json& key) { return numberOf(key.at(1)); }),
             keysOf(optional(keys, "move"), pairOf<Vec2>), keysOf(optional(keys, "scale"), pairOf<Scale>)});
    }
    // A null picture is a valid key, and empties the slot from that time on.
    const auto regionOf = [&](const Json& key) { return indexOrNone(data.atlas.regions, key.at(1)); };
    for (const auto& [slot, keys] : optional(source, "slots").items()) {
        animation.slots.push_back({indexOf(data.slots, slot), keysOf(keys, regionOf)});
    }
    return animation;
}

SkeletonData skeletonOf(const Json& source, const Atlas& atlas) {
    SkeletonData data{atlas};
    for (const Json& bone : source.at("bones")) {
        const BonePose rest{{numberOr(bone, "x", 0), numberOr(bone, "y", 0)},
                            numberOr(bone, "rotation", 0),
                            {numberOr(bone, "scaleX", 1), numberOr(bone, "scaleY", 1)}};
        // The parent is sought among the bones read so far, so it must be listed before its child,
        // and no bone can be its own ancestor. `boneSpaces` depends on this order.
        data.bones.push_back(
            {bone.at("name").get<std::string>(), indexOrNone(data.bones, optional(bone, "parent")), rest});
    }
    for (const Json& slot : source.at("slots")) {
        data.slots.push_back({slot.at("name").get<std::string>(),
                              indexOf(data.bones, slot.at("bone").get<std::string>()),
                              indexOrNone(atlas.regions, optional(slot, "picture"))});
    }
    for (const Json& animation : source.at("animations")) data.animations.push_back(animationOf(animation, data));
    return data;
}

}  // namespace

std::optional<Atlas> Atlas::parse(std::string_view text) {
    std::istringstream lines{std::string(text)};
    Atlas atlas;
    // The first line holds the page's name, a tab and the density. `forEachPicture` divides by the
    // density, hence the lower limit.
    if (!(std::getline(lines, atlas.page, '\t') >> atlas.density) || atlas.density < 0.01f) return std::nullopt;
    // Skipping white space first takes up the line break left by the numbers before, and lets the
    // loop end normally at the end of the text. Only a tab ends a name, so it may contain spaces.
    for (Region region; std::getline(lines >> std::ws, region.name, '\t');) {
        auto& [x, y, width, height] = region.pixels;
        // A region that lacks one of its six numbers voids the whole atlas.
        if (!(lines >> x >> y >> width >> height >> region.pivot.x >> region.pivot.y)) return std::nullopt;
        atlas.regions.push_back(region);
    }
    return atlas;
}

std::optional<SkeletonData> SkeletonData::parse(std::string_view json, const Atlas& atlas) {
    // Catches the JSON library's errors for bad syntax, missing members and wrong types along with
    // those of `require`.
    try {
        return skeletonOf(Json::parse(json), atlas);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace cinema

// What all nodes of one character share: bones, slots, pictures and animations. assets/README.md has the formats.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics.h"

namespace cinema {

/// Where a character's pictures lie on its page.
struct Atlas {
    struct Region {
        std::string name;
        Rect pixels;  ///< From the page's top left, y down.
        Vec2 pivot;   ///< The pixel that lies on the bone, from the region's top left.
    };

    std::string page;
    float density = 1;  ///< Pixels to the unit.
    std::vector<Region> regions;

    static std::optional<Atlas> parse(std::string_view text);
};

struct BonePose {
    Vec2 position;
    float rotation = 0;
    Scale scale;
};

struct Animation {
    template <class T>
    struct Key {
        float time = 0;
        T value{};
    };
    /// Rotations and moves add to the bone's rest pose; scales multiply it.
    struct BoneKeys {
        int bone = 0;
        std::vector<Key<float>> rotate;
        std::vector<Key<Vec2>> move;
        std::vector<Key<Scale>> scale;
    };
    struct SlotKeys {
        int slot = 0;
        std::vector<Key<int>> region;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
};

/// Bones, slots and regions refer to each other by index, and every index has been checked.
struct SkeletonData {
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;  ///< Always an earlier bone.
        BonePose rest;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int region = kNone;
    };

    Atlas atlas;
    std::shared_ptr<const Picture> page;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< Back to front.
    std::vector<Animation> animations;

    static std::optional<SkeletonData> parse(std::string_view json, const Atlas& atlas);
};

}  // namespace cinema

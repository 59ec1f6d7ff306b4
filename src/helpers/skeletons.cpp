/*
 * Looks up a character's animations, slots and bones, and shows or hides slots. Hiding writes only
 * the alpha of a slot's colour, which belongs to this one skeleton, while names come from the data
 * it shares with others. The slot's index links the two.
 */
#include "helpers/skeletons.h"

#include <cctype>

#include "engine/log.h"
#include "engine/random.h"

namespace cinema {
namespace {

// An unknown name changes nothing.
void setSlotAlpha(Skeleton* skeleton, std::string_view slot, std::uint8_t alpha) {
    if (const auto index = skeleton->findSlot(slot)) skeleton->slotColour(*index).a = alpha;
}

// Case counts here: "arm" finds "left_arm" but not "Arm". Empty text is part of every name, so it
// takes in all slots.
void setAlphaOfSlotsWith(Skeleton* skeleton, std::string_view text, std::uint8_t alpha) {
    const auto& slots = skeleton->data().slots;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (slots[index].name.find(text) == std::string::npos) continue;
        skeleton->slotColour(index).a = alpha;
        logLine(formatted(alpha == 0 ? "Hidden %zu" : "show %zu", index));
    }
}

std::string lowerCase(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative beyond ASCII.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

float GetAnimationDuration(const Skeleton* skeleton, std::string_view animation) {
    const Animation* found = skeleton->findAnimation(animation);
    return found ? found->duration : 0;
}

void HideSlot(Skeleton* skeleton, std::string_view slot) { setSlotAlpha(skeleton, slot, 0); }

void ShowSlot(Skeleton* skeleton, std::string_view slot) { setSlotAlpha(skeleton, slot, 255); }

void HideSlotSubStr(Skeleton* skeleton, std::string_view text) { setAlphaOfSlotsWith(skeleton, text, 0); }

void ShowSlotSubStr(Skeleton* skeleton, std::string_view text) { setAlphaOfSlotsWith(skeleton, text, 255); }

bool CompareRunningAnimation(const Skeleton* skeleton, std::string_view animation) {
    // An empty name counts as not running, even if the track reports an empty name too.
    return !animation.empty() && skeleton->currentAnimation(0) == animation;
}

// Animations idle, Tap_1, wave and tap_2 give indices 1 and 3, and the one picked becomes the tag.
// Without a match the tag keeps its old value. The text may stand anywhere, so "staple" would
// match too.
std::string GetRandomTapAnimation(Skeleton* skeleton) {
    const auto& animations = skeleton->data().animations;
    std::vector<std::size_t> taps;
    for (std::size_t index = 0; index < animations.size(); ++index) {
        if (lowerCase(animations[index].name).find("tap") != std::string::npos) taps.push_back(index);
    }
    if (taps.empty()) return kNoTapAnimation;

    const std::size_t chosen = pickOne(taps);
    skeleton->setTag(static_cast<int>(chosen));
    return animations[chosen].name;
}

void PrintAllAnimation(const Skeleton* skeleton) {
    for (const Animation& animation : skeleton->data().animations) {
        logLine(formatted("%s,%f", animation.name.c_str(), animation.duration));
    }
}

void PrintAllSlots(const Skeleton* skeleton) {
    for (const auto& slot : skeleton->data().slots) logLine(slot.name);
}

void PrintAllBones(const Skeleton* skeleton) {
    for (const auto& bone : skeleton->data().bones) logLine(bone.name);
}

void PrintAllBonesPosition(const Skeleton* skeleton) {
    const auto& bones = skeleton->data().bones;
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const auto [x, y] = skeleton->bonePosition(index);
        logLine(formatted("%s,%f,%f", bones[index].name.c_str(), x, y));
    }
}

}  // namespace cinema

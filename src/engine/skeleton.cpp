/*
 * Works out a character's pose afresh from the clocks of its tracks. `advance` moves those clocks
 * and brings in queued entries; `pose` turns them into bone poses and slot pictures, `boneSpaces`
 * chains each bone to its parent, and `forEachPicture` places the pictures for both `bounds` and
 * `draw`. Whatever changes a track calls `beginBlend` first, while the tracks still give the pose
 * that is showing.
 */
#include "engine/skeleton.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/journal.h"
#include "engine/scheduler.h"

namespace cinema {
namespace {

constexpr float kBlendSeconds = 0.15f;

// A key at exactly `time` counts as reached, and of several keys at one time the last wins. The
// search is binary, so it needs the time order that `keysOf` enforces.
template <class T>
auto firstKeyAfter(const std::vector<Animation::Key<T>>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Animation::Key<T>::time);
}

// Holds the first value before the first key and the last value after the last. In between it
// eases: with keys at 1 and 3, time 2 mixes by `smooth(0.5)`. The division is sound because `last`
// is at or before `time` and `next` is strictly after it.
template <class T>
T sample(const std::vector<Animation::Key<T>>& keys, float time) {
    if (keys.empty()) return T{};
    const auto next = firstKeyAfter(keys, time);
    if (next == keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == keys.end()) return last->value;
    return mix(last->value, next->value, ease::smooth((time - last->time) / (next->time - last->time)));
}

// Keys are relative to the rest pose: moves and turns are added, scales multiplied. A rest
// rotation of 30 with a key of 15 gives 45.
BonePose posed(const BonePose& rest, const Animation::BoneKeys& keys, float time) {
    const Scale scale = sample(keys.scale, time);
    return {rest.position + sample(keys.move, time),
            rest.rotation + sample(keys.rotate, time),
            {rest.scale.x * scale.x, rest.scale.y * scale.y}};
}

BonePose blended(const BonePose& from, const BonePose& to, float t) {
    // Takes the shorter way round. From 350 to 10 the difference of -340 becomes 20, so the bone
    // turns on to 370 and not back through 340 degrees.
    const float turn = std::remainder(to.rotation - from.rotation, 360.f);
    return {mix(from.position, to.position, t), from.rotation + turn * t, mix(from.scale, to.scale, t)};
}

}  // namespace

Skeleton::Skeleton(const std::string& name) : name_(name + ".json"), data_(assets().skeleton(name)) {
    // Keeps `data_` from ever being null, so the other methods use it unchecked; a character that
    // failed to load simply has no bones, slots or animations.
    if (!data_) data_ = std::make_shared<SkeletonData>();
    slotColours_.resize(data_->slots.size());
    scheduler().animate(*this);
}

const Animation* Skeleton::findAnimation(std::string_view animation) const {
    const auto found = std::ranges::find(data_->animations, animation, &Animation::name);
    if (found != data_->animations.end()) return &*found;
    reportMissing(animation);
    return nullptr;
}

std::optional<std::size_t> Skeleton::findSlot(std::string_view slot) const {
    const auto found = std::ranges::find(data_->slots, slot, &SkeletonData::Slot::name);
    if (found != data_->slots.end()) return found - data_->slots.begin();
    reportMissing(slot);
    return std::nullopt;
}

void Skeleton::reportMissing(std::string_view what) const {
    // Without bones every name would be lacking, so single names are not reported.
    const bool fileAlreadyReported = data_->bones.empty();
    if (!fileAlreadyReported) journal().missing(name_ + ": " + std::string(what));
}

void Skeleton::setAnimation(std::string_view animation, bool loop, int track) {
    const Animation* found = findAnimation(animation);
    if (!found) return;
    beginBlend();
    tracks_[track] = {{{found, loop, 0}}};
}

void Skeleton::addAnimation(std::string_view animation, bool loop, float delay, int track) {
    if (!tracks_.contains(track)) return setAnimation(animation, loop, track);
    const Animation* found = findAnimation(animation);
    if (!found) return;
    auto& [entries, time] = tracks_[track];
    const Entry& last = entries.back();
    const float length = last.animation->duration;
    // Only the entry in front has a running clock; one still queued will start from 0.
    const float played = entries.size() == 1 ? time : 0;
    // On the last entry's own clock. A loop of length 2 at time 5 finishes its turn at 2 * (2 + 1)
    // = 6. A single play of length 2 that has been held until 5 gives 5, so the new entry is not
    // placed in the past. The division relies on durations being above 0, which `animationOf`
    // requires.
    const float end = last.loop ? length * (std::floor(played / length) + 1) : std::max(length, played);
    entries.push_back({found, loop, end + delay});
}

void Skeleton::clearTracks() {
    beginBlend();
    tracks_.clear();
}

std::string_view Skeleton::currentAnimation(int track) const {
    const auto found = tracks_.find(track);
    // A track in the map always has an entry: it is created with one, and `advance` removes the
    // front only when another follows.
    return found == tracks_.end() ? std::string_view{} : found->second.entries.front().animation->name;
}

void Skeleton::beginBlend() {
    // `pose` includes a blend still under way, so interrupting one causes no jump. The pose must
    // be taken before `blendLeft_` is set, or `pose` would blend from a `blendFrom_` that is not
    // filled yet.
    blendFrom_ = pose().bones;
    blendLeft_ = kBlendSeconds;
}

bool Skeleton::advance(float seconds) {
    blendLeft_ = std::max(0.f, blendLeft_ - seconds);
    for (auto& [number, track] : tracks_) {
        track.time += seconds;
        // One long step may pass several entries, hence the loop.
        while (track.entries.size() > 1 && track.time >= track.entries[1].startsAt - kSameMoment) {
            beginBlend();
            track.entries.pop_front();
            // The time left over carries into the new entry: a clock of 6.1 with a start at 6 goes
            // on from 0.1. The tolerance can let an entry in slightly early, so the result is kept
            // from going below 0.
            track.time = std::max(0.f, track.time - track.entries.front().startsAt);
        }
    }
    return true;
}

Skeleton::Pose Skeleton::pose() const {
    Pose pose;
    for (const auto& bone : data_->bones) pose.bones.push_back(bone.rest);
    for (const auto& slot : data_->slots) pose.regions.push_back(slot.region);

    // The map runs from the lowest track up, and each works from the rest pose. A higher track
    // therefore replaces the bones it has keys for, without adding to the lower one, and leaves
    // the others alone.
    for (const auto& [number, track] : tracks_) {
        const auto& [animation, loop, startsAt] = track.entries.front();
        const float time =
            loop ? std::fmod(track.time, animation->duration) : std::min(track.time, animation->duration);
        for (const auto& keys : animation->bones)
            pose.bones[keys.bone] = posed(data_->bones[keys.bone].rest, keys, time);
        for (const auto& [slot, keys] : animation->slots) {
            // Pictures switch at their keys without mixing. Before a slot's first key, the picture
            // from the rest pose or a lower track stays.
            if (const auto next = firstKeyAfter(keys, time); next != keys.begin())
                pose.regions[slot] = (next - 1)->value;
        }
    }

    // Only bones blend; the pictures of a new animation show at once.
    if (blendLeft_ > 0) {
        const float t = ease::smooth(1 - blendLeft_ / kBlendSeconds);
        for (std::size_t i = 0; i < pose.bones.size(); ++i) pose.bones[i] = blended(blendFrom_[i], pose.bones[i], t);
    }
    return pose;
}

std::vector<Affine> Skeleton::boneSpaces(const Pose& pose) const {
    std::vector<Affine> spaces;
    for (const auto& [position, rotation, scale] : pose.bones) {
        // `spaces.size()` is the index of the bone in hand. Its parent's space is already there,
        // because `skeletonOf` accepts only parents listed earlier.
        const int parent = data_->bones[spaces.size()].parent;
        const Affine own = Affine::of(position, rotation, scale);
        spaces.push_back(parent == SkeletonData::kNone ? own : spaces[parent] * own);
    }
    return spaces;
}

void Skeleton::forEachPicture(const std::function<void(std::size_t, const Rect&, const Affine&)>& visit) const {
    const Pose now = pose();
    const std::vector<Affine> spaces = boneSpaces(now);
    const float pageHeight = data_->page ? data_->page->size().height : 0;
    const float unit = 1 / data_->atlas.density;
    for (std::size_t slot = 0; slot < now.regions.size(); ++slot) {
        if (now.regions[slot] == SkeletonData::kNone) continue;
        const auto& [name, pixels, pivot] = data_->atlas.regions[now.regions[slot]];
        // The atlas measures from the top of the page, the region from the bottom. On a page 100
        // high, a picture at 10 that is 30 high starts at 100 - 40 = 60.
        const Rect region{pixels.x, pageHeight - pixels.top(), pixels.width, pixels.height};
        const Vec2 onBone{region.x + pivot.x, region.top() - pivot.y};
        // Shrinks page pixels to skeleton units and puts the pivot on the bone's origin. With a
        // density of 2, a picture 80 pixels wide is 40 units wide.
        visit(slot, region, spaces[data_->slots[slot].bone] * Affine::of(-onBone * unit, 0, unit));
    }
}

Rect Skeleton::bounds() const {
    Rect all;
    forEachPicture(
        [&](std::size_t, const Rect& region, const Affine& toSkeleton) { all = all.united(toSkeleton.apply(region)); });
    return all;
}

void Skeleton::draw(Graphics& graphics, const Affine& toFrame) {
    if (!data_->page) return;
    const float share = static_cast<float>(opacity()) / 255;
    forEachPicture([&](std::size_t slot, const Rect& region, const Affine& toSkeleton) {
        graphics.drawRegion(*data_->page, region, toFrame * toSkeleton, {slotColours_[slot].faded(share)});
    });
}

}  // namespace cinema

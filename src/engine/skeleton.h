#pragma once

#include <deque>
#include <map>

#include "engine/node.h"
#include "engine/skeleton_data.h"

namespace cinema {

/// An animated character. Its origin is its root bone, and its box is that of its current pose.
///
/// Animations play on numbered tracks, the higher over the lower. One that has ended holds its last frame; every
/// change blends in from the pose that was showing. A name that the character lacks is reported and changes nothing.
class Skeleton : public Node {
public:
    /// The track on which the game plays everything.
    static constexpr int kMainTrack = 1;

    /// From "<name>.json" and "<name>.atlas".
    explicit Skeleton(const std::string& name);

    /// Replaces whatever the track plays or has queued.
    void setAnimation(std::string_view animation, bool loop = false, int track = kMainTrack);
    /// Plays `delay` seconds after the track's last animation has ended, or has finished its current turn.
    void addAnimation(std::string_view animation, bool loop = false, float delay = 0, int track = kMainTrack);
    /// Goes back to the rest pose.
    void clearTracks();
    /// Empty when the track plays nothing.
    std::string_view currentAnimation(int track = kMainTrack) const;

    const SkeletonData& data() const { return *data_; }
    /// Null, and reported, when the character lacks it.
    const Animation* findAnimation(std::string_view animation) const;
    /// The slot's index in `data().slots`; nothing, and reported, when the character lacks it.
    std::optional<std::size_t> findSlot(std::string_view slot) const;
    /// Multiplies the slot's picture. Animations never change it.
    Colour& slotColour(std::size_t slot) { return slotColours_.at(slot); }
    /// Where a bone is now, in the skeleton's own space.
    Vec2 bonePosition(std::size_t bone) const { return boneSpaces(pose()).at(bone).origin; }

    std::string_view name() const override { return name_; }

private:
    struct Entry {
        const Animation* animation;
        bool loop;
        float startsAt;  // on the clock of the entry before it
    };
    struct Track {
        std::deque<Entry> entries;  // the first is playing
        float time = 0;
    };
    struct Pose {
        std::vector<BonePose> bones;
        std::vector<int> regions;  // by slot
    };

    bool advance(float seconds) override;
    Rect bounds() const override;
    void draw(Graphics& graphics, const Affine& toFrame) override;

    void reportMissing(std::string_view what) const;
    void beginBlend();
    Pose pose() const;
    std::vector<Affine> boneSpaces(const Pose& pose) const;
    /// Calls `visit(slot, region of the page, transform from the page to the skeleton)` for each picture, back to
    /// front.
    void forEachPicture(const std::function<void(std::size_t, const Rect&, const Affine&)>& visit) const;

    std::string name_;
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Colour> slotColours_;
    std::map<int, Track> tracks_;
    std::vector<BonePose> blendFrom_;
    float blendLeft_ = 0;
};

}  // namespace cinema

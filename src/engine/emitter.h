#pragma once

#include "engine/emitter_data.h"
#include "engine/graphics.h"
#include "engine/node.h"

namespace cinema {

/// Throws particles from its position, starting as soon as it is made. Once it has stopped and its last particle has
/// died, it takes no time and holds none.
class Emitter : public Node {
public:
    static constexpr std::size_t kMostParticles = 1000;

    explicit Emitter(const std::string& propertyList);

    /// Clears the particles away and emits from the beginning.
    void restart();
    /// Ends the emission, and lets the live particles finish.
    void stop() { emitting_ = false; }
    /// Particles normally stay where they were born on screen; grouped ones move with the emitter.
    void setGrouped(bool grouped) { grouped_ = grouped; }
    void setPicture(const std::string& picture);
    /// In place of the file's colours: every particle turns from the one to the other as it ages.
    void setColours(Colour atBirth, Colour atDeath) { colourRamp_ = {atBirth, atDeath}; }

    bool emitting() const { return emitting_; }
    std::size_t particleCount() const { return particles_.size(); }
    std::string_view name() const override { return name_; }

private:
    struct Particle {
        Vec2 birthplace;  // the emitter's position on screen at the time
        Vec2 offset;      // from there, along the emitter's own axes
        Vec2 velocity;
        float age, life, size, rotation, spin;
        Colour colour;
    };

    bool advance(float seconds) override;
    void draw(Graphics& graphics, const Affine& toFrame) override;

    void emit(float seconds);
    Particle newParticle(Vec2 birthplace);
    float scatter(EmitterData::Range range);
    float alphaAt(float shareOfLife) const;

    std::string name_;
    std::shared_ptr<const EmitterData> data_;
    std::shared_ptr<const Picture> picture_;
    std::vector<Particle> particles_;
    std::optional<std::pair<Colour, Colour>> colourRamp_;
    std::uint32_t scatterState_;
    float elapsed_ = 0;
    float owed_ = 0;  // particles due but not yet thrown
    bool emitting_ = false;
    bool grouped_ = false;
};

}  // namespace cinema

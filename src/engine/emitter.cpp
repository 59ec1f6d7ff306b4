#include "engine/emitter.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/random.h"
#include "engine/scheduler.h"

namespace cinema {

Emitter::Emitter(const std::string& propertyList)
    : name_(propertyList), data_(assets().emitter(propertyList)), scatterState_(scatterSeed()) {
    if (data_) setPicture(data_->picture);
    restart();
}

void Emitter::setPicture(const std::string& picture) { picture_ = assets().picture(picture); }

void Emitter::restart() {
    if (!data_) return;
    particles_.clear();
    elapsed_ = 0;
    owed_ = data_->burst;
    emitting_ = true;
    scheduler().animate(*this);
}

bool Emitter::advance(float seconds) {
    const float slowing = std::exp(-data_->drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing + data_->gravity * seconds;
        particle.offset += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) emit(seconds);

    const bool spent = !emitting_ && particles_.empty();
    if (spent) particles_.shrink_to_fit();
    return !spent;
}

void Emitter::emit(float seconds) {
    owed_ = std::min(owed_ + data_->rate * seconds, static_cast<float>(kMostParticles));
    for (const Vec2 birthplace = toWorld().origin; owed_ >= 1; owed_ -= 1) {
        if (particles_.size() < kMostParticles) particles_.push_back(newParticle(birthplace));
    }
    elapsed_ += seconds;
    if (data_->duration >= 0 && elapsed_ >= data_->duration) stop();
}

float Emitter::scatter(EmitterData::Range range) {
    scatterState_ = scatterState_ * 1664525 + 1013904223;
    return mix(range.low, range.high, static_cast<float>(scatterState_ >> 8) / (1 << 24));
}

Emitter::Particle Emitter::newParticle(Vec2 birthplace) {
    const EmitterData& data = *data_;
    const Vec2 half = data.area.centre();
    const Vec2 direction = heading(scatter(data.direction));
    const auto colour = static_cast<std::size_t>(scatter({0, static_cast<float>(data.colours.size())}));
    return {.birthplace = birthplace,
            .offset{scatter({-half.x, half.x}), scatter({-half.y, half.y})},
            .velocity = direction * scatter(data.speed),
            .age = 0,
            .life = std::max(scatter(data.life), 0.001f),
            .size = scatter(data.size),
            .rotation = scatter(data.rotation),
            .spin = scatter(data.spin),
            .colour = data.colours[colour % data.colours.size()]};
}

float Emitter::alphaAt(float shareOfLife) const {
    const auto ramp = [](float along, float length) { return along < length ? along / length : 1; };
    return ramp(shareOfLife, data_->fadeIn) * ramp(1 - shareOfLife, data_->fadeOut);
}

void Emitter::draw(Graphics& graphics, const Affine& toFrame) {
    if (!picture_ || particles_.empty()) return;
    const Rect whole{{}, picture_->size()};
    const Vec2 here = toWorld().origin;
    const float strength = static_cast<float>(opacity()) / 255;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float scale = particle.size * mix(1, data_->growth, t) / whole.width;
        Affine place = toFrame * Affine::of(particle.offset, particle.rotation + particle.spin * particle.age, scale) *
                       Affine::shift(-whole.centre());
        if (!grouped_) place.origin += particle.birthplace - here;
        const Colour colour = colourRamp_ ? mix(colourRamp_->first, colourRamp_->second, t) : particle.colour;
        graphics.drawRegion(*picture_, whole, place, {colour.faded(alphaAt(t) * strength), data_->additive});
    }
}

}  // namespace cinema

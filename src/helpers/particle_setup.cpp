/*
 * Stores a burst's point and file, and adds the emitter when a timer fires; each kind has its own
 * timer.
 */
#include "helpers/particle_setup.h"

#include "engine/audio.h"
#include "helpers/design_frame.h"

namespace cinema {

void ParticleSetup::ResetParticle(Burst kind, Vec2 point, float delay) {
    if (kind == Burst::ToolComplete) return ResetParticle("ToolCompleteParticle.plist", point, delay);
    burstPoint = point;
    scheduleOnce(&ParticleSetup::ResetTimer1, delay);
}

// The file is kept in a member because the timer calls a function without arguments.
void ParticleSetup::ResetParticle(std::string file, Vec2 point, float delay) {
    burstPoint = point;
    burstFile = std::move(file);
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer() {
    playEffect("particle 1.mp3");
    addBurst(burstFile, 10000);
}

void ParticleSetup::ResetTimer1() {
    playEffect("level complete.mp3");
    // Parked after 2 s, the emitter is still a child of the layer.
    addBurst("Popup_Corn_FullScreen.plist", 100000)->run(wait(2), park());
}

Emitter* ParticleSetup::addBurst(const std::string& file, int z) { return place<Emitter>(this, {file, burstPoint, z}); }

}  // namespace cinema

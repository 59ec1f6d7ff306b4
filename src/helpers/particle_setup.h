#pragma once

#include <string>

#include "engine/emitter.h"
#include "engine/layer.h"

namespace cinema {

enum class Burst {
    ToolComplete,  ///< A small shower of stars.
    FullScreen,    ///< Popcorn all over the frame, with a fanfare.
};

/// The layer on which a scene celebrates. Each burst is a new emitter, which stays for as long as the scene.
class ParticleSetup : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<ParticleSetup>(); }

    /// Replaces a pending burst of the same kind. Both kinds go off at the point of the latest request.
    void ResetParticle(Burst kind, Vec2 point, float delay = 0);
    /// A tool-complete burst from another emitter.
    void ResetParticle(std::string file, Vec2 point, float delay = 0);

private:
    void ResetTimer();
    void ResetTimer1();
    Emitter* addBurst(const std::string& file, int z);

    std::string burstFile;
    Vec2 burstPoint;
};

}  // namespace cinema

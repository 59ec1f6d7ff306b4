// How an emitter throws its particles. assets/README.md has the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace cinema {

struct EmitterData {
    /// Each particle draws its own value between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    std::string picture;
    bool additive = false;
    float duration = -1;  ///< Seconds of emission; negative for no end.
    float rate = 0;       ///< Particles a second.
    float burst = 0;      ///< Particles thrown at once on each start.
    Range life{1, 1};
    Range speed;
    Range direction{0, 360};  ///< Degrees clockwise from straight up.
    Size area;                ///< Particles are born in this box about the emitter.
    Vec2 gravity;
    float drag = 0;
    Range size{16, 16};  ///< Width at birth.
    float growth = 1;    ///< Size at death, as a multiple of that at birth.
    Range rotation;
    Range spin;
    std::vector<Colour> colours;  ///< Never empty.
    float fadeIn = 0;             ///< Fractions of a particle's life.
    float fadeOut = 0.3f;

    static std::optional<EmitterData> parse(std::string_view propertyList);
};

}  // namespace cinema

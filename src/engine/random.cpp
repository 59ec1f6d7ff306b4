/*
 * Runs two generators from one seed, so that drawing scatter seeds leaves the main sequence
 * untouched.
 */
#include "engine/random.h"

#include <random>

namespace cinema {
namespace {

std::mt19937 draws;
std::mt19937 scatterSeeds;

}  // namespace

void seedRandom(std::uint32_t seed) {
    draws.seed(seed);
    scatterSeeds.seed(~seed);
}

std::uint32_t random32() { return draws(); }

std::uint32_t scatterSeed() { return scatterSeeds(); }

}  // namespace cinema

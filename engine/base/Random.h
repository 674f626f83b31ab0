#pragma once
// The one process-wide pseudo-random generator (32-bit Mersenne twister).
// Every random choice of the game draws from it, so seeding it makes a whole
// run repeatable.

#include <cstdint>
#include <random>

namespace engine {

std::mt19937& randomEngine();
void seedRandom(std::uint32_t seed);

// Uniform integer in [low, high], both bounds included.
int randomInt(int low, int high);
// Uniform real in [low, high).
float randomFloat(float low, float high);

} // namespace engine

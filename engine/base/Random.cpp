#include "engine/base/Random.h"

namespace engine {

std::mt19937& randomEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void seedRandom(std::uint32_t seed) { randomEngine().seed(seed); }

int randomInt(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(randomEngine());
}

float randomFloat(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(randomEngine());
}

} // namespace engine

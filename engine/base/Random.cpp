#include "engine/base/Random.h"

#include "engine/base/Log.h"

#include <string>

namespace engine {

std::mt19937& randomEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void seedRandom(std::uint32_t seed) { randomEngine().seed(seed); }

int randomInt(int low, int high) {
    // A draw over an empty range is undefined; the caller's bug is logged
    // and the low bound given, rather than a crash far from the cause.
    if (high < low) {
        logError("randomInt: empty range " + std::to_string(low) + ".." + std::to_string(high));
        return low;
    }
    return std::uniform_int_distribution<int>(low, high)(randomEngine());
}

float randomFloat(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(randomEngine());
}

} // namespace engine

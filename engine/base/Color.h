/*
 * Holds colour values with and without alpha and the arithmetic that tints one colour by another,
 * all usable at compile time. multiplyColor applies multiplyChannel to red, green and blue; alpha
 * takes no part in it. A default colour is white, which leaves the other factor unchanged.
 */
#pragma once
// Colours of nodes: 8 bits a channel. Opacity is kept apart from the colour,
// as nodes carry it separately.

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Color3B&) const = default;

    // Only declared here, because the type is incomplete until its closing brace; the values
    // follow below the struct.
    static const Color3B kWhite;
    static const Color3B kBlack;
    static const Color3B kGray;
};

inline constexpr Color3B Color3B::kWhite{255, 255, 255};
inline constexpr Color3B Color3B::kBlack{0, 0, 0};
inline constexpr Color3B Color3B::kGray{166, 166, 166};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color4B(Color3B c, std::uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    constexpr bool operator==(const Color4B&) const = default;
};

// Channel product used for cascading: 255 is identity.
constexpr std::uint8_t multiplyChannel(std::uint8_t a, std::uint8_t b) {
    // Adding 127 rounds to the nearest value instead of down: 128 times 127 gives 64, not 63.
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127u) / 255u);
}

constexpr Color3B multiplyColor(Color3B a, Color3B b) {
    return {multiplyChannel(a.r, b.r), multiplyChannel(a.g, b.g), multiplyChannel(a.b, b.b)};
}

} // namespace engine

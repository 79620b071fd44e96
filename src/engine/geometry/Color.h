/*
 * Holds colours with constexpr arithmetic and unpacks them from hex numbers. The operators do not
 * clamp, so a sum may pass 1 until it is scaled back, which Coarsened relies on to average vertex
 * colours.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour as a designer picks it: sRGB, 0..1, with straight alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above; alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

/// From 0xRRGGBBAA.
constexpr Color Rgba(std::uint32_t hex) {
    // The shift drops the alpha byte: 0xFF000080 becomes 0xFF0000 with an alpha of 128/255, about
    // 0.5.
    return Rgb(hex >> 8, (hex & 255) / 255.f);
}

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
// Alpha is 0 too, unlike in Black, so a sum of colours can start from it.
inline constexpr Color Transparent{0, 0, 0, 0};

}  // namespace engine

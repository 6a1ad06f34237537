/*
 * Holds a colour as four floats with channelwise arithmetic, and lets content store it as text
 * through `Codec`, which uses `Parse` and `ToString`.
 */
#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {

/// Channels from 0 to 1; white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The operators work on alpha too and do not clamp: 0.8 + 0.5 stays 1.3 until `ToString`
    // limits it.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;

    /// As "#rrggbbaa".
    std::string ToString() const;
};

// Writing always gives the form with alpha, so "#ff8000" comes back as "#ff8000ff".
template <>
struct Codec<Color> {
    static void Read(Color& color, const Json& json, ContentReader* content);
    static Json Write(Color color) { return color.ToString(); }
};

}  // namespace Vorlen::inline Engine

/*
 * Converts colours between hexadecimal text and float channels, packing the digits into one 32-bit
 * number with red in the highest byte.
 */
#include "engine/base/Color.h"

#include <fmt/core.h>
#include <charconv>

#include "engine/base/Math.h"

namespace Vorlen::inline Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so "#12345g" ends early
    // and is refused. Eight digits at most always fit 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits mean opaque: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToString() const {
    // Clamping keeps a channel beyond 1 from needing a third digit.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

void Codec<Color>::Read(Color& color, const Json& json, ContentReader*) {
    const auto parsed = json.IsText() ? Color::Parse(json.AsText()) : std::nullopt;
    if (!parsed) json.Fail(json.Compact() + " is no colour");
    color = *parsed;
}

}  // namespace Vorlen::inline Engine

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "play/support/SideColours.h"

namespace Vorlen::Testing {

namespace {

/// A test of a side fails on a picture that wears neither side's colour.
TEST(SideColours, APictureIsOfTheSideWhoseColourItWears) {
    const struct {
        std::string_view name;
        Color color;
        std::string_view side;
    } cases[] = {
        {"deep red", {0.8f, 0.1f, 0.1f, 1}, "red"}, {"deep blue", {0.1f, 0.2f, 0.8f, 1}, "blue"},
        {"grey", {0.5f, 0.5f, 0.5f, 1}, "neither"}, {"gold", {0.9f, 0.75f, 0.2f, 1}, "neither"},
        {"clear", {0, 0, 0, 0}, "neither"},
    };
    for (const auto& [name, color, side] : cases) {
        const auto texture = std::make_shared<Texture>("plain", 4, 4);
        std::ranges::fill(texture->EditPixels(), Pixel::From(color));
        EXPECT_EQ(SideOf(Sprite(texture)), side) << name;
    }
}

}  // namespace

}  // namespace Vorlen::Testing

/*
 * Writes textures to PNG in memory, reads them back and checks pixels, opacity, the moment of
 * decoding and the refusal of bad input. A texture read from a PNG knows its size at once but
 * decodes its pixels only when they are asked for. Several tests therefore depend on the order of
 * their calls: HoldsPixels and the count of logged complaints reveal when decoding took place.
 * Other tests alter the PNG's bytes by hand to reach cases that ToPng does not write.
 */
#include <gmock/gmock.h>

#include "engine/base/support/LogCatcher.h"
#include "engine/render/Texture.h"

namespace Vorlen::Testing {
namespace {

using testing::HasSubstr;

TEST(TextureTest, PngKeepsEveryPixelAndTheBottomRow) {
    Texture texture("t", 3, 2);
    const auto pixels = texture.EditPixels();
    // Red and green differ from pixel to pixel, so swapped rows or columns would be noticed.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = {uint8_t(i), uint8_t(10 * i), 7, 255};

    const auto read = Texture::FromPng("read", texture.ToPng());
    EXPECT_EQ(std::tuple(read->Width(), read->Height()), std::tuple(3, 2));
    EXPECT_THAT(read->Pixels(), testing::ElementsAreArray(texture.Pixels()));
    EXPECT_TRUE(read->IsOpaque()) << "stored without alpha";
    // Opacity has to be worked out anew after an edit, not remembered from the file.
    read->EditPixels()[0].a = 0;
    EXPECT_FALSE(read->IsOpaque()) << "an edit may bring alpha";

    // Writes through the span taken at the start. One pixel a single step below 255 is enough to
    // make the picture see-through.
    pixels[5].a = 254;
    const auto seeThrough = Texture::FromPng("read", texture.ToPng());
    EXPECT_FALSE(seeThrough->IsOpaque());
    EXPECT_THAT(seeThrough->Pixels(), testing::ElementsAreArray(texture.Pixels()));
}

TEST(TextureTest, APictureWithoutAlphaThatNamesAColourToSeeThroughIsNotOpaque) {
    Texture texture("t", 2, 1);
    // Both pixels are fully opaque, so the PNG is stored without an alpha channel; the format
    // allows a tRNS chunk only then.
    texture.EditPixels()[0] = {10, 20, 30, 255};
    texture.EditPixels()[1] = {40, 50, 60, 255};
    std::string png = texture.ToPng();
    // After the signature and the header's chunk: the first pixel's colour is clear.
    const std::string clearColour("\0\0\0\6tRNS\0\x0a\0\x14\0\x1e\0\0\0\0", 18);
    // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13 and checksum
    // 4. The new chunk has to stand before the image data.
    png.insert(8 + 25, clearColour);

    const auto keyed = Texture::FromPng("keyed", png);
    EXPECT_FALSE(keyed->IsOpaque());
    EXPECT_EQ(keyed->Pixels()[0].a, 0);
    EXPECT_EQ(keyed->Pixels()[1].a, 255);
}

TEST(TextureTest, APictureFromAFileDecodesItsPixelsOnlyWhenAskedAndKeepsThemOnceAsked) {
    Texture drawn("drawn", 2, 2);
    const auto pixels = drawn.EditPixels();
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = {uint8_t(50 * i), 9, uint8_t(255 - i), 200};

    const auto read = Texture::FromPng("read", drawn.ToPng());
    EXPECT_FALSE(read->HoldsPixels()) << "a picture that is never drawn keeps only its file";
    EXPECT_EQ(std::tuple(read->Width(), read->Height()), std::tuple(2, 2));
    // CopyPixels decodes for the caller alone, so HoldsPixels stays false after it. Pixels,
    // further down, decodes into the texture and keeps the result.
    EXPECT_THAT(read->CopyPixels(), testing::ElementsAreArray(pixels));
    EXPECT_FALSE(read->HoldsPixels()) << "the device's copy is made without keeping them";

    const std::span<const Pixel> kept = read->Pixels();
    EXPECT_EQ(read->GetPixel(1, 1), pixels[3].ToColor());
    EXPECT_TRUE(read->HoldsPixels());
    EXPECT_EQ(read->CopyPixels().size(), 4u);
    // The span from before must still be valid after GetPixel and CopyPixels, so neither may drop
    // or move the kept pixels.
    EXPECT_THAT(kept, testing::ElementsAreArray(pixels)) << "what was handed out stays";

    read->EditPixels()[0] = {1, 2, 3, 4};
    // After an edit the copy has to come from the kept pixels; decoding the file again would lose
    // the change.
    EXPECT_EQ(read->CopyPixels()[0], (Pixel{1, 2, 3, 4}));
}

TEST(TextureTest, APictureDamagedPastItsHeaderIsClearWhenItsPixelsAreFirstNeeded) {
    Texture red("red", 4, 3);
    std::ranges::fill(red.EditPixels(), Pixel{255, 0, 0, 255});
    std::string bytes = red.ToPng();
    // Cuts off the 12 bytes of the end chunk and some of what precedes it, then flips bits near
    // the new end. The header stays whole, so the size can still be read.
    bytes.resize(bytes.size() - 20);
    bytes[bytes.size() - 8] ^= 0x55;

    LogCatcher log;
    const auto read = Texture::FromPng("cut", bytes);
    EXPECT_EQ(std::tuple(read->Width(), read->Height()), std::tuple(4, 3));
    EXPECT_EQ(log.Take("'cut' is damaged"), 0) << "nothing is decoded before it is needed";
    EXPECT_THAT(read->CopyPixels(), testing::Each(Pixel{}));
    EXPECT_EQ(read->GetPixel(0, 0), (Color{0, 0, 0, 0}));
    // One complaint from CopyPixels, which keeps nothing, and one from GetPixel, which therefore
    // has to decode again.
    EXPECT_EQ(log.Take("'cut' is damaged"), 2);
}

TEST(TextureTest, AMaskIsWhiteWithItsAlphaAndKeepsThatInAPng) {
    const auto mask = Texture::Mask("mask", 2, 1);
    EXPECT_EQ(mask->GetPixel(0, 0), Color().WithAlpha(0));
    mask->EditAlpha()[1] = 51;
    // 51 / 255 = 0.2.
    EXPECT_EQ(mask->GetPixel(1, 0), Color().WithAlpha(0.2f));
    // A mask holds alpha only, so there are no full pixels to hand out; ToPng adds the white.
    EXPECT_TRUE(mask->Pixels().empty());
    EXPECT_EQ(mask->GetPixel(2, 0), (Color{0, 0, 0, 0})) << "outside, as for any picture";
    EXPECT_THAT(Texture::FromPng("read", mask->ToPng())->Pixels(),
                testing::ElementsAre(Pixel{255, 255, 255, 0}, Pixel{255, 255, 255, 51}));
}

TEST(TextureTest, APictureThatClaimsTooManyPixelsIsRefusedBeforeItIsDecoded) {
    using namespace std::string_literals;
    // A header of 9000 by 1 pixels, and a headerless picture of a few bytes that claims gigabytes.
    const std::string wide = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x23\x28\0\0\0\x01\x08\x06\0\0\0\0\0\0\0"s;
    // The s suffix keeps the zero bytes; as a plain C string this would end at the first of them.
    const std::string tiny = "\x18\0\x02\0\0\0\0\0\x7b\x60\0\0\0\x7b\x60\x20\x20\x80\xff\xff  exxxxxEEEEEEE\""s;
    for (const std::string& bytes : {wide, tiny}) {
        try {
            Texture::FromPng("huge", bytes);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            // The message matters: the data must be turned down for its size, not because decoding
            // failed. At 9000 by 1 the picture has few pixels, so the limit has to apply to each
            // side.
            EXPECT_THAT(error.what(), HasSubstr("is larger than 8192 pixels a side"));
        }
    }
}

}  // namespace
}  // namespace Vorlen::Testing

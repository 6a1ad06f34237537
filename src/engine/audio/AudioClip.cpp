/*
 * Turns a clip into the bytes of a WAV file and back, and registers the reader for that file
 * extension. Both directions build the expected header with `HeaderFor`, so what is written and
 * what is accepted cannot drift apart.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <cstring>

#include "engine/scene/Bundle.h"

namespace Vorlen::inline Engine {

namespace {

// Mirrors the first 44 bytes of the file, so the order and widths of the members are the format
// itself. The assertion below guards against padding and against a machine with another byte
// order, as the struct is copied byte for byte.
struct WavHeader {
    std::array<char, 4> riff = {'R', 'I', 'F', 'F'};
    uint32_t bytesToEnd = 0;
    std::array<char, 8> waveFormat = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    // Counts the six members from `plainSamples` to `bitsPerSample`: 2 + 2 + 4 + 4 + 2 + 2.
    uint32_t formatBytes = 16;
    uint16_t plainSamples = 1;
    uint16_t channels = 1;
    int32_t sampleRate = 0;
    int32_t bytesPerSecond = 0;
    uint16_t bytesPerSample = 2;
    uint16_t bitsPerSample = 16;
    std::array<char, 4> data = {'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;

    bool operator==(const WavHeader&) const = default;
};
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);

WavHeader HeaderFor(int32_t sampleRate, size_t dataBytes) {
    // The size leaves out the 8 bytes up to and including itself: 100 bytes of samples give 44 - 8
    // + 100 = 136.
    return {.bytesToEnd = static_cast<uint32_t>(sizeof(WavHeader) - offsetof(WavHeader, waveFormat) + dataBytes),
            .sampleRate = sampleRate,
            .bytesPerSecond = sampleRate * 2,
            .dataBytes = static_cast<uint32_t>(dataBytes)};
}

// The initializer does the registering as the program starts; the constant just gives it a place
// to run.
const bool registered = RegisterAssetFormat(AudioClip::FileExtension, [](std::string_view, std::string_view bytes) {
    return AnyAsset(std::make_shared<AudioClip>(AudioClip::FromWav(bytes)));
});

}  // namespace

std::string AudioClip::ToWav() const {
    const size_t dataBytes = samples.size() * sizeof(int16_t);
    const WavHeader header = HeaderFor(sampleRate, dataBytes);
    return std::string(reinterpret_cast<const char*>(&header), sizeof header)
        .append(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

AudioClip AudioClip::FromWav(std::string_view bytes) {
    WavHeader header;
    // A header with no samples after it is refused as well.
    if (bytes.size() <= sizeof header) throw std::runtime_error("the sound is cut short");
    // Copied, not cast, as the bytes may not be aligned for the struct.
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    // The header expected for this rate and size is compared as a whole, so stereo, other sample
    // widths, extra chunks and wrong sizes all fail here. The rate must be above 0 because
    // `Seconds` divides by it.
    if (header.sampleRate <= 0 || bytes.size() % 2 != 0 || header != HeaderFor(header.sampleRate, bytes.size())) {
        throw std::runtime_error("the sound is not one channel of 16-bit samples");
    }
    AudioClip clip{header.sampleRate, std::vector<int16_t>(bytes.size() / 2)};
    std::memcpy(clip.samples.data(), bytes.data(), bytes.size());
    return clip;
}

}  // namespace Vorlen::inline Engine

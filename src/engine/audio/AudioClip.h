#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlen::inline Engine {

/// One channel of 16-bit samples, stored as a WAV file.
struct AudioClip {
    static constexpr std::string_view FileExtension = ".wav";

    int32_t sampleRate = 1;
    std::vector<int16_t> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }

    std::string ToWav() const;
    /// Reads the layout that `ToWav` writes, and throws `std::runtime_error` for any other.
    static AudioClip FromWav(std::string_view bytes);
};

}  // namespace Vorlen::inline Engine

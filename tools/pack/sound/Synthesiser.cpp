/*
 * Renders a recipe by adding its voices into one float buffer, then scaling that buffer to 16-bit
 * samples. For each voice, notes are built sample by sample from oscillators, filters and an
 * envelope, and added at their start times. Reverb runs over the finished mix, before a loop's
 * tail is folded back to its start, so echoes are folded too. The level is measured last, since
 * each earlier step can change the peak.
 */
#include "pack/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/base/Math.h"

namespace Vorlen::Pack {

namespace {

using Samples = std::vector<float>;

constexpr float MaxSeconds = 300;
// Room after a loop's end for notes and echoes to ring; what lasts longer is dropped.
constexpr float TailSeconds = 3;
constexpr float EndFadeSeconds = 0.02f;

// Serves for both lengths and start positions. The clamp comes before the cast, so a negative time
// gives 0 and a huge one cannot ask for unbounded memory; 0.5 seconds gives 11025.
size_t SampleCount(float seconds) {
    return static_cast<size_t>(RoundToInt(Clamp(seconds, 0.0f, MaxSeconds) * SampleRate));
}

/// Rounds the jump of a saw over the two samples beside it, which would otherwise fold back as harsh overtones.
float SoftSaw(float phase, float stride) {
    const float saw = 2 * phase - 1;
    // Both corrections bring the saw to 0 at the jump, so the sides meet: at phase 0 it is -1 + 1,
    // and just below 1 it is 1 - 1. One stride away the correction has faded to nothing.
    if (phase < stride) return saw + (1 - phase / stride) * (1 - phase / stride);
    if (phase > 1 - stride) return saw - (1 + (phase - 1) / stride) * (1 + (phase - 1) / stride);
    return saw;
}

class Oscillator {
public:
    explicit Oscillator(const Voice& voice) : voice(voice) {}

    /// `stride` is in turns per sample. The bell's overtones die away with `level`.
    float Next(float stride, float level) {
        turns += stride;
        double bent = turns;
        // The depth is in radians and the phase in turns, hence the division: a depth of 3.14 at
        // full level shifts the phase by up to half a turn.
        if (voice.bell.depth != 0)
            bent += Sine(Fraction(turns * voice.bell.ratio)) * voice.bell.depth * level / (2 * Pi);
        const float phase = Fraction(bent);
        switch (voice.wave) {
            case Wave::Sine:
                return Sine(phase);
            case Wave::Triangle:
                return 1 - 4 * std::abs(phase - 0.5f);
            case Wave::Square:
                // Two saws half a turn apart cancel their slopes and leave two flat levels: at
                // phase 0.25 this is -0.5 - 0.5 = -1, at 0.75 it is 1.
                return SoftSaw(phase, stride) - SoftSaw(Fraction(phase + 0.5), stride);
            case Wave::Saw:
                return SoftSaw(phase, stride);
            case Wave::Noise:
                return static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1;
        }
        return 0;
    }

private:
    static float Fraction(double value) { return static_cast<float>(value - std::floor(value)); }
    static float Sine(float phase) { return std::sin(2 * Pi * phase); }

    // Held by reference, so the voice must outlive the oscillator.
    const Voice& voice;
    double turns = 0;
    std::minstd_rand noise;
};

/// Two low-pass stages in a row.
class Smoother {
public:
    float Next(float sample, float hertz) {
        const float turn = 2 * Pi * hertz / SampleRate;
        // Stays below 1 for any positive cut-off, so a stage moves towards its input without
        // overshooting.
        const float share = turn / (1 + turn);
        first += (sample - first) * share;
        return second += (first - second) * share;
    }

private:
    float first = 0;
    float second = 0;
};

Samples PlayNote(const Voice& voice, float hertz, float seconds) {
    constexpr float Inaudible = 1e-4f;
    const float held = std::max(seconds * SampleRate, 1.0f);
    const float attack = std::max(voice.attack * SampleRate, 1.0f);
    const float release = std::max(voice.release * SampleRate, 1.0f);
    // A factor for one sample that compounds to the whole slide: with a slide of 2 over 100 held
    // samples, it is the 100th root of 2. The minimum of one held sample keeps the division valid.
    const float slide = std::pow(voice.slide, 1 / held);
    const float sweep = std::pow(voice.sweep, 1 / held);
    const float decay = std::exp(-1 / (voice.decay * SampleRate));
    const float detune = std::exp2(voice.detune / 1200);

    Oscillator wave(voice), copy(voice);
    Smoother low, high;
    float stride = hertz / SampleRate, cutOff = voice.lowPass, level = 1;
    Samples samples(SampleCount(seconds + voice.release));
    // Stopping early leaves the remaining samples at zero. The level gets this low after about 9.2
    // decay times.
    for (size_t index = 0; index < samples.size() && level > Inaudible; ++index) {
        const auto time = static_cast<float>(index);
        float sample = wave.Next(stride, level);
        if (voice.detune != 0) sample = (sample + copy.Next(stride * detune, level)) / 2;
        if (voice.lowPass > 0) sample = low.Next(sample, cutOff);
        // Taking away the low part leaves the high part.
        if (voice.highPass > 0) sample -= high.Next(sample, voice.highPass);
        // The last factor is clamped to 1 until the note's end, then falls to 0 over the release.
        samples[index] = sample * voice.gain * level * Clamp01(time / attack) * Clamp01(1 - (time - held) / release);

        if (time >= attack) level *= decay;
        // During the release, pitch and cut-off stay where they arrived.
        if (time < held) {
            stride *= slide;
            cutOff *= sweep;
        }
    }
    return samples;
}

void AddAt(Samples& mix, size_t start, const float* samples, size_t count) {
    for (size_t index = 0; index < count && start + index < mix.size(); ++index) mix[start + index] += samples[index];
}

void PlayVoice(const Voice& voice, float beatSeconds, Samples& mix) {
    // Music repeats few notes many times.
    std::map<std::pair<float, float>, Samples> played;
    for (int round = 0; round < voice.repeat; ++round) {
        for (const Score::Note& note : voice.notes.notes) {
            // The key holds only what differs between notes of one voice, so the cache must not be
            // shared between voices.
            Samples& samples = played[{note.hertz, note.length}];
            if (samples.empty()) {
                samples =
                    PlayNote(voice, note.hertz > 0 ? note.hertz : voice.hertz, note.length * voice.step * beatSeconds);
            }
            // With start 4, step 0.25 and 8 steps a round, a note at step 2 of the second round
            // falls on beat 4 + (8 + 2) * 0.25 = 6.5.
            const float beat = voice.start + (static_cast<float>(round) * voice.notes.steps + note.start) * voice.step;
            AddAt(mix, SampleCount(beat * beatSeconds), samples.data(), samples.size());
        }
    }
}

/// Echoes of unrelated lengths, each a little duller than the last, blur into a room.
void AddReverb(Samples& mix, float amount) {
    constexpr float Feedback = 0.76f, Brightness = 0.55f, Level = 0.3f;
    struct Echo {
        Samples ring;
        size_t at = 0;
        float sample = 0;
    };
    Echo echoes[] = {{Samples(661)}, {Samples(811)}, {Samples(977)}, {Samples(1151)}, {Samples(1327)}};
    for (float& sample : mix) {
        const float dry = sample;
        for (Echo& echo : echoes) {
            echo.sample += (echo.ring[echo.at] - echo.sample) * Brightness;
            // The old value was read just above, so it returns one ring length later. Feedback
            // below 1 makes the echoes die away.
            echo.ring[echo.at] = dry + echo.sample * Feedback;
            if (++echo.at == echo.ring.size()) echo.at = 0;
            sample += echo.sample * amount * Level;
        }
    }
}

void FadeEnd(Samples& mix) {
    const size_t count = std::min(SampleCount(EndFadeSeconds), mix.size());
    for (size_t left = 0; left < count; ++left) {
        mix[mix.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(count);
    }
}

}  // namespace

std::vector<int16_t> Synthesise(const SoundRecipe& recipe) {
    const size_t length = SampleCount(recipe.seconds);
    Samples mix(length + (recipe.loop ? SampleCount(TailSeconds) : 0));
    for (const Voice& voice : recipe.voices) PlayVoice(voice, 60 / recipe.tempo, mix);
    if (recipe.reverb > 0) AddReverb(mix, recipe.reverb);

    // A loop shorter than its tail wraps several times. Reads start at `length` and writes stay
    // below it, so nothing is added twice; the check on `length` also prevents a modulo by zero.
    for (size_t index = length; length > 0 && index < mix.size(); ++index) mix[index % length] += mix[index];
    mix.resize(length);
    // A loop is left unfaded because its end runs on into its start.
    if (!recipe.loop) FadeEnd(mix);

    float loudest = 0;
    for (const float sample : mix) {
        // Checked before the maximum, because a NaN compares false and would slip past `std::max`.
        if (!std::isfinite(sample)) throw JsonError("a voice has a value out of range");
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest == 0) throw JsonError("the sound is silent");

    // With peak 0.7 and a loudest sample of 2, the scale is about 11468, so that sample becomes
    // about 22937. Clamping the peak keeps the cast within 16 bits.
    const float scale = Clamp01(recipe.peak) * INT16_MAX / loudest;
    std::vector<int16_t> samples(length);
    std::ranges::transform(mix, samples.begin(),
                           [scale](float sample) { return static_cast<int16_t>(sample * scale); });
    return samples;
}

}  // namespace Vorlen::Pack

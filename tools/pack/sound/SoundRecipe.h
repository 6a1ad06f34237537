#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::Pack {

VORLEN_ENUM(Wave, uint8_t, Sine, Triangle, Square, Saw, Noise);

/// Notes as text: "C4 F#4:2 - D3+A3 | x". After a colon comes the length in steps, a plus joins a chord, a dash rests,
/// `x` plays the voice's own frequency, and a bar line is for the eye.
struct Score {
    struct Note {
        float start = 0;   ///< Steps.
        float length = 1;  ///< Steps.
        float hertz = 0;   ///< 0 for the voice's own.
    };

    std::vector<Note> notes = {Note()};
    float steps = 1;
};

/// One instrument and what it plays.
struct Voice {
    /// Bends the wave with a second one, which gives bells, plucked strings and metal.
    struct Bell {
        float ratio = 1;  ///< Of the second frequency to the note's.
        float depth = 0;  ///< Radians.

        void Describe(Fields& fields);
    };

    Wave wave = Wave::Sine;
    Score notes;
    float hertz = 440;
    float start = 0;    ///< Beats.
    float step = 0.25;  ///< Beats.
    uint16_t repeat = 1;
    float gain = 1;
    float attack = 0.002f;  ///< Seconds.
    float decay = 1;        ///< Seconds in which the level falls to about a third.
    float release = 0.03f;  ///< Seconds after the note's end.
    float slide = 1;        ///< The factor that the frequency reaches at the note's end.
    float detune = 0;       ///< Cents between two copies of the wave.
    Bell bell;
    float lowPass = 0;   ///< Hertz; 0 for no filter.
    float sweep = 1;     ///< The factor that `lowPass` reaches at the note's end.
    float highPass = 0;  ///< Hertz; 0 for no filter.

    void Describe(Fields& fields);
};

/// What a sound's file says.
struct SoundRecipe {
    float seconds = 0;
    float tempo = 60;   ///< Beats a minute; at 60 a beat is a second.
    bool loop = false;  ///< What rings past the end comes in at the start.
    float peak = 0.7f;  ///< The level of the loudest sample.
    float reverb = 0;
    std::vector<Voice> voices;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::Pack

template <>
struct Vorlen::Codec<Vorlen::Pack::Score> {
    static void Read(Pack::Score& score, const Json& json, ContentReader*);
    static Json Write(const Pack::Score&) { return {}; }
};

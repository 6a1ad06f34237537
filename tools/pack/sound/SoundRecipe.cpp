/*
 * Describes the fields of a sound recipe and reads scores written as text. The codec at the end
 * splits a score into words, and `LengthOf` and `HertzOf` turn their parts into steps and
 * frequencies.
 */
#include "pack/sound/SoundRecipe.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Vorlen::Pack {

namespace {

float HertzOf(std::string_view name, const Json& score) {
    if (name == "x") return 0;
    // The position in the string is the number of semitones above C, so E is 4 and A is 9. The
    // underscores hold the places of the black keys and are no names themselves.
    const size_t letter =
        name.empty() || name[0] == '_' ? std::string_view::npos : std::string_view("C_D_EF_G_A_B").find(name[0]);
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (letter == std::string_view::npos || name.size() != (altered ? 3 : 2) || !std::isdigit(name.back())) {
        score.Fail(Format("'{0}' is no note", name));
    }
    const int semitone = static_cast<int>(letter) + (altered ? (name[1] == '#' ? 1 : -1) : 0);
    // A lies 9 semitones above the C of its octave, so A4 gives 0 and 440 hertz. C4 gives -9,
    // about 261.6 hertz, and Bb3 gives -11, about 233.1.
    const int aboveA4 = (name.back() - '4') * 12 + semitone - 9;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

float LengthOf(std::string_view text, const Json& score) {
    float length = 0;
    const char* end = text.data() + text.size();
    // Written as a negation so that `nan`, which `from_chars` accepts, is refused along with zero
    // and negative lengths.
    if (std::from_chars(text.data(), end, length).ptr != end || !(length > 0)) {
        score.Fail(Format("'{0}' is no length", text));
    }
    return length;
}

}  // namespace

void Voice::Bell::Describe(Fields& fields) {
    fields.Add("ratio", ratio);
    fields.Add("depth", depth);
}

void Voice::Describe(Fields& fields) {
    fields.Required("wave", wave);
    fields.Add("notes", notes);
    fields.Add("hertz", hertz);
    fields.Add("start", start);
    fields.Add("step", step);
    fields.Add("repeat", repeat);
    fields.Add("gain", gain);
    fields.Add("attack", attack);
    fields.Add("decay", decay);
    fields.Add("release", release);
    fields.Add("slide", slide);
    fields.Add("detune", detune);
    fields.Add("bell", bell);
    fields.Add("lowPass", lowPass);
    fields.Add("sweep", sweep);
    fields.Add("highPass", highPass);
}

void SoundRecipe::Describe(Fields& fields) {
    fields.Required("seconds", seconds);
    fields.Add("tempo", tempo);
    fields.Add("loop", loop);
    fields.Add("peak", peak);
    fields.Add("reverb", reverb);
    fields.Required("voices", voices);
}

}  // namespace Vorlen::Pack

// `C4+E4:2 - G4` puts two notes of length 2 at step 0, rests for one step and puts G4 at step 3,
// which makes 4 steps. Bars are skipped and take no time.
void Vorlen::Codec<Vorlen::Pack::Score>::Read(Pack::Score& score, const Json& json, ContentReader*) {
    // Cleared first, so nothing that the score held before remains.
    score = {{}, 0};
    std::istringstream words(json.AsText());
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const auto parts = Split(word, ':');
        const float length = parts.size() > 1 ? Pack::LengthOf(parts[1], json) : 1;
        if (parts[0] != "-") {
            for (const auto name : Split(parts[0], '+')) {
                score.notes.push_back({score.steps, length, Pack::HertzOf(name, json)});
            }
        }
        score.steps += length;
    }
}

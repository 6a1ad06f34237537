#pragma once

#include "pack/sound/SoundRecipe.h"

namespace Vorlen::Pack {

inline constexpr int SampleRate = 22050;

/// One channel of samples; the same recipe always gives the same ones. Throws `JsonError` for a recipe that makes no
/// sound.
std::vector<int16_t> Synthesise(const SoundRecipe& recipe);

}  // namespace Vorlen::Pack

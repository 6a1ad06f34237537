/*
 * Registers the asset kind `sound` during static initialisation; its maker reads a recipe from
 * JSON, synthesises the samples and returns them as WAV bytes.
 */
#include "engine/audio/AudioClip.h"
#include "pack/AssetKind.h"
#include "pack/sound/Synthesiser.h"

namespace Vorlen::Pack {

namespace {

std::string MakeSound(const Json& source, ContentReader& content) {
    SoundRecipe recipe;
    Fields::Of(recipe).Read(source, &content);
    return AudioClip{SampleRate, Synthesise(recipe)}.ToWav();
}

const bool registeredSound = RegisterAssetKind({"sound", AudioClip::FileExtension, &MakeSound});

}  // namespace

}  // namespace Vorlen::Pack

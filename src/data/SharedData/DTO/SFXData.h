#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/MetaEnums.h"
#include "engine/base/Vector.h"
#include "engine/scene/SceneObject.h"

namespace Vorlen::inline Data {

/// A sound to play.
struct SFXData {
    LinkToAudioClip linkToAudioClip;
    Handle<SceneObject> source;  ///< May be empty.
    Vector3 sourcePosition;
    SoundType type{};
    float pitch = 0;
    float volume = 0;
    int32_t priority = 0;
    float fadeInOutDuration = 0;  ///< In seconds.
};

}  // namespace Vorlen::inline Data

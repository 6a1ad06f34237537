#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/SceneObject.h"

namespace Vorlen::inline Engine {

/// The keys of one object in one state. A pose is keyed relative to the object's rest pose, so one set of keys suits
/// many models: `position` is added, `rotation` (Euler angles) turns it further and `scale` multiplies.
struct AnimationTrack {
    Handle<SceneObject> target;
    std::shared_ptr<const Keyframes<Vector3>> position;
    std::shared_ptr<const Keyframes<Vector3>> rotation;
    std::shared_ptr<const Keyframes<Vector3>> scale;
    /// The target is active above one half.
    std::shared_ptr<const Curve> active;

    /// A field of a component on the target, as "CanvasGroup.alpha", keyed by `value` or by `color`.
    std::string field;
    std::shared_ptr<const Curve> value;
    std::shared_ptr<const Gradient> color;

    /// The address of `field`; null when the target has none of that name and type.
    void* FindField() const;
    float EndTime() const;

    void Describe(Fields& fields);
};

/// Refuses a track whose `field` does not exist.
template <>
struct Codec<AnimationTrack> {
    static void Read(AnimationTrack& track, const Json& json, ContentReader* content);
    static Json Write(const AnimationTrack& track) { return Fields::Of(track).Write(); }
    static void Copy(const AnimationTrack& from, AnimationTrack& to, const CloneMap& clones);
};

/// What a state does not key is at rest in it.
struct AnimationState {
    std::string name;
    bool loop = false;
    bool terminal = false;  ///< No transition leaves it, not even one from any state.
    float duration = 0;     ///< Seconds; a longer track lengthens it.
    float speed = 1;
    std::string speedParameter;   ///< A float that multiplies the speed, once it is set.
    std::string offsetParameter;  ///< A float: the share of a loop to start at.
    std::vector<AnimationTrack> tracks;

    float Length() const;
    void Describe(Fields& fields);
};

/// Taken when all that it names holds. The first one that can be taken wins.
struct AnimationTransition {
    std::string from;  ///< Empty for any state; then only a trigger restarts the state that is playing.
    std::string to;
    std::string trigger;
    std::string when;    ///< A flag that is set, or a float above zero.
    std::string unless;  ///< The opposite.
    float exitTime = 0;  ///< The share of the state's length that must have played.
    float blend = 0;     ///< Seconds.

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Engine

#pragma once

#include "engine/animation/AnimationState.h"

namespace Vorlen::inline Engine {

/// One animated property of one object, with its keys in each of an animator's states.
class AnimationChannel {
public:
    /// One channel for each property that any of the states keys. The states must outlive them.
    static std::vector<AnimationChannel> Collect(const std::vector<AnimationState>& states);

    /// Remembers the present value, to blend from.
    void BeginBlend();
    void Apply(size_t state, float time, float blendShare);
    /// Puts the object back at rest, but leaves it active or not as it is.
    void Rest();

private:
    enum class Property { Position, Rotation, Scale, Active, Number, Color };

    AnimationChannel(const AnimationTrack& track, Property property, size_t stateCount);

    Vector4 Evaluate(const AnimationTrack& track, float time) const;
    void Write(Vector4 value);

    Handle<SceneObject> target;
    Property property;
    void* field = nullptr;
    std::vector<const AnimationTrack*> trackByState;

    Vector4 neutral{0};
    Vector4 current{0};
    Vector4 blendFrom{0};

    // Others may move the object too, as a layout or an aiming turret does; its rest pose then follows.
    Vector3 rest{0};
    Vector3 written{0};
    Quaternion restRotation;
    Quaternion writtenRotation;
};

}  // namespace Vorlen::inline Engine

/*
 * Plays the keyed values of an animator's states onto objects and their fields. `Collect` merges
 * the tracks of all states into one channel for each target, property and field. After that,
 * `BeginBlend` marks where a blend starts, and `Apply` picks the keyed or neutral value, mixes it
 * with that start and passes it to `Write`. `Write` remembers the value in `current`, which the
 * next blend starts from. Poses are written on top of a rest pose that follows what others do to
 * the object.
 */
#include "engine/animation/AnimationChannel.h"

namespace Vorlen::inline Engine {

namespace {

Vector4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

// Channels keep plain pointers into the `tracks` of the states, so those vectors must not grow or
// move afterwards. If two tracks of one state key the same property of the same target, the later
// one wins.
std::vector<AnimationChannel> AnimationChannel::Collect(const std::vector<AnimationState>& states) {
    std::vector<AnimationChannel> channels;
    const auto add = [&](size_t state, const AnimationTrack& track, Property property) {
        // Building the channel first resolves the field to its address, which the search below
        // then compares.
        const AnimationChannel fresh(track, property, states.size());
        auto channel = std::ranges::find_if(channels, [&](const AnimationChannel& each) {
            return each.target == fresh.target && each.property == property && each.field == fresh.field;
        });
        // `insert` returns the new element's place even when the vector has moved its memory, so
        // the next line works for old and new channels alike.
        if (channel == channels.end()) channel = channels.insert(channel, fresh);
        channel->trackByState[state] = &track;
    };

    for (size_t state = 0; state < states.size(); ++state) {
        for (const AnimationTrack& track : states[state].tracks) {
            if (!track.target) continue;
            if (track.position) add(state, track, Property::Position);
            if (track.rotation) add(state, track, Property::Rotation);
            if (track.scale) add(state, track, Property::Scale);
            if (track.active) add(state, track, Property::Active);
            // `color` goes before `value` here just as in `FindField`, so the address found has
            // the type that `Write` casts it to.
            if (track.value || track.color) add(state, track, track.color ? Property::Color : Property::Number);
        }
    }
    return channels;
}

// Neutral is what a state without keys shows: no offset for position and rotation, a factor of 1
// for scale, and for the rest the value found on the object at this moment. The channel must
// therefore be made before anything is animated.
AnimationChannel::AnimationChannel(const AnimationTrack& track, Property property, size_t stateCount)
    : target(track.target), property(property), trackByState(stateCount) {
    switch (property) {
        case Property::Position:
        case Property::Rotation:
            break;
        case Property::Scale:
            neutral = Vector4(1);
            break;
        case Property::Active:
            neutral = Vector4(target->ActiveSelf());
            break;
        case Property::Number:
            // Relies on the check made when the track was read, as the address is used at once.
            field = track.FindField();
            neutral = Vector4(*static_cast<float*>(field));
            break;
        case Property::Color:
            field = track.FindField();
            neutral = ToVector(*static_cast<Color*>(field));
            break;
    }
    // With `current` at neutral, a first write of neutral changes nothing on the object.
    current = blendFrom = neutral;
    if (property == Property::Scale) rest = written = target->LocalScale();
}

void AnimationChannel::BeginBlend() {
    blendFrom = current;
    // Keys may turn past a full circle. From 350 degrees, a blend to 0 starts at -10 and does not
    // unwind the whole turn.
    if (property != Property::Rotation) return;
    // A wheel that has spun on takes the short way back.
    for (int axis = 0; axis < 3; ++axis) blendFrom[axis] = DeltaAngle(0, current[axis]);
}

// A share of 0.25 from 10 towards a neutral 0 writes 7.5. An active flag has nothing between its
// two values, so it switches at once, at the start of the blend.
void AnimationChannel::Apply(size_t state, float time, float blendShare) {
    const Vector4 keyed = trackByState[state] ? Evaluate(*trackByState[state], time) : neutral;
    Write(blendShare < 1 && property != Property::Active ? Lerp(blendFrom, keyed, blendShare) : keyed);
}

void AnimationChannel::Rest() {
    if (property != Property::Active) Write(neutral);
}

Vector4 AnimationChannel::Evaluate(const AnimationTrack& track, float time) const {
    switch (property) {
        case Property::Position:
            return {track.position->Evaluate(time), 0};
        case Property::Rotation:
            return {track.rotation->Evaluate(time), 0};
        case Property::Scale:
            // The fourth number is unused, but it has to match the one in `neutral`, because
            // `Write` compares all four to see whether anything changed.
            return {track.scale->Evaluate(time), 1};
        case Property::Active:
            return Vector4(track.active->Evaluate(time));
        case Property::Number:
            return Vector4(track.value->Evaluate(time));
        case Property::Color:
            break;
    }
    return ToVector(track.color->Evaluate(time));
}

void AnimationChannel::Write(Vector4 value) {
    // An unchanged value is not written again, so while the keys stand still, others can move the
    // object undisturbed.
    if (!target || value == current) return;
    current = value;
    switch (property) {
        case Property::Position:
            // Whatever others added since the last write moves the rest position. With rest 5 and
            // key 2, 7 was written; if the object is now at 8, rest becomes 6, and a key of 3 puts
            // it at 9. At first both vectors are 0, so rest starts as the object's own position.
            rest += target->LocalPosition() - written;
            target->SetLocalPosition(rest + Vector3(value));
            written = target->LocalPosition();
            break;
        case Property::Rotation:
            // A rotation that is not the one written last was set by someone else, and it becomes
            // the new rest as a whole, key included.
            if (target->LocalRotation() != writtenRotation) restRotation = target->LocalRotation();
            target->SetLocalRotation(writtenRotation = restRotation * Rotation::Euler(Vector3(value)));
            break;
        case Property::Scale:
            // Same rule as for rotation: after rest 2 and key 1.5 gave 3, a scale of 4 set from
            // outside becomes the rest, and a key of 0.5 then gives 2.
            if (target->LocalScale() != written) rest = target->LocalScale();
            target->SetLocalScale(written = rest * Vector3(value));
            break;
        case Property::Active:
            target->SetActive(value.x > 0.5f);
            break;
        case Property::Number:
            *static_cast<float*>(field) = value.x;
            break;
        case Property::Color:
            *static_cast<Color*>(field) = {value.x, value.y, value.z, value.w};
            break;
    }
}

}  // namespace Vorlen::inline Engine

/*
 * Describes tracks, states and transitions to the field system that reads and copies them, and
 * works out two things for playback: where a keyed component field lies in memory, and how long a
 * state lasts. A track is checked with `FindField` as it is read, and an animation channel later
 * calls the same method to get the address it writes to.
 */
#include "engine/animation/AnimationState.h"

#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

void AnimationTrack::Describe(Fields& fields) {
    // Required because `FindField` goes through the target without checking it.
    fields.Required("target", target);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
    fields.Add("active", active);
    fields.Add("field", field);
    fields.Add("value", value);
    fields.Add("color", color);
}

// Splits "CanvasGroup.alpha" by trying each component's name as a prefix and looking for the
// remainder among that component's fields. The address points into the component, so it is good
// for as long as the component lives. If several components match, the first with such a field
// wins.
void* AnimationTrack::FindField() const {
    // Each type has one descriptor, so comparing addresses compares types. A field of the right
    // name but another type is passed over.
    const FieldType* type = color ? &FieldTypeOf<Color> : &FieldTypeOf<float>;
    for (const Component* component : target->Components()) {
        // The dot belongs to the prefix: without it a component named "Canvas" would also match
        // "CanvasGroup.alpha".
        const std::string prefix = Format("{0}.", component->ComponentName());
        if (!field.starts_with(prefix)) continue;
        const Fields fields = Fields::Of(*component);
        for (const Fields::Field& each : fields.All()) {
            if (each.name == field.substr(prefix.size()) && each.type == type) return each.value;
        }
    }
    return nullptr;
}

float AnimationTrack::EndTime() const {
    // A property without keys counts as 0, so it does not lengthen the track.
    const auto end = [](const auto& keys) { return keys ? keys->EndTime() : 0; };
    return std::max({end(position), end(rotation), end(scale), end(active), end(value), end(color)});
}

void Codec<AnimationTrack>::Read(AnimationTrack& track, const Json& json, ContentReader* content) {
    Fields::Of(track).Read(json, content);
    // The fields must be read first, since the check needs the target, the name and the kind of
    // keys. A track that keys just a pose or the active flag needs no field name.
    if ((track.value || track.color) && !track.FindField()) {
        json.Fail(Format("'{0}' has no field '{1}' of that type", track.target->Name(), track.field));
    }
}

void Codec<AnimationTrack>::Copy(const AnimationTrack& from, AnimationTrack& to, const CloneMap& clones) {
    Fields::Of(from).CopyTo(Fields::Of(to), clones);
}

// A duration of 0.5 with a track that ends at 0.6 gives 0.6. A state with neither has length 0,
// which `Animator` allows for.
float AnimationState::Length() const {
    float length = duration;
    for (const AnimationTrack& track : tracks) length = std::max(length, track.EndTime());
    return length;
}

void AnimationState::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Add("loop", loop);
    fields.Add("terminal", terminal);
    fields.Add("duration", duration);
    fields.Add("speed", speed);
    fields.Add("speedParameter", speedParameter);
    fields.Add("offsetParameter", offsetParameter);
    fields.Add("tracks", tracks);
}

// Anything left out sets no condition, so a transition with nothing but `to` can be taken at the
// first step in another state.
void AnimationTransition::Describe(Fields& fields) {
    fields.Add("from", from);
    fields.Required("to", to);
    fields.Add("trigger", trigger);
    fields.Add("when", when);
    fields.Add("unless", unless);
    fields.Add("exitTime", exitTime);
    fields.Add("blend", blend);
}

}  // namespace Vorlen::inline Engine

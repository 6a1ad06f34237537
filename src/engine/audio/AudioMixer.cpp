/*
 * Keeps the level of each group and works out the factors that sources multiply into their volume
 * and pitch. Levels are found by parameter name for setting and by group name for playing, and the
 * current snapshot's adjustment is looked up at each request, so a change is heard without telling
 * any source.
 */
#include "engine/audio/AudioMixer.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(AudioMixer);

void AudioMixer::Group::Describe(Fields& fields) {
    fields.Add("volumeParameter", volumeParameter);
    fields.Add("decibels", decibels);
}

void AudioMixer::Adjustment::Describe(Fields& fields) {
    fields.Add("decibels", decibels);
    fields.Add("pitch", pitch);
}

void AudioMixer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("groups", groups);
    fields.Add("snapshots", snapshots);
}

// If several groups share a parameter, this answers for the first by group name, while `SetFloat`
// sets them all.
std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    for (const auto& [name, group] : groups) {
        if (group.volumeParameter == parameter) return group.decibels;
    }
    return std::nullopt;
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    for (auto& [name, group] : groups) {
        if (group.volumeParameter == parameter) group.decibels = decibels;
    }
}

float AudioMixer::GainOf(const std::string& group) const {
    const auto found = groups.find(group);
    if (found == groups.end()) return 1;
    // Tested on the group's own level, before the snapshot's share, so no snapshot can make a
    // silenced group heard.
    if (found->second.decibels <= SilentDecibels) return 0;
    // Decibels add where factors multiply: -14 with an adjustment of -6 is -20, a factor of 0.1.
    return std::pow(10.0f, (found->second.decibels + AdjustmentOf(group).decibels) / 20);
}

// An unknown snapshot, or one that does not mention the group, changes nothing: 0 decibels and a
// pitch of 1.
AudioMixer::Adjustment AudioMixer::AdjustmentOf(const std::string& group) const {
    const auto current = snapshots.find(snapshot);
    return current != snapshots.end() && current->second.contains(group) ? current->second.at(group) : Adjustment();
}

}  // namespace Vorlen::inline Engine

#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

/// Named groups that sources play through, each with a level that can be set by a parameter's name.
class AudioMixer final : public Component {
public:
    /// At this level and below a group is silent.
    static constexpr float SilentDecibels = -80;

    struct Group {
        std::string volumeParameter;
        float decibels = 0;

        void Describe(Fields& fields);
    };

    /// What a snapshot does to one group, on top of its own level.
    struct Adjustment {
        float decibels = 0;
        float pitch = 1;

        void Describe(Fields& fields);
    };

    /// In decibels; nothing for a name that no group exposes.
    std::optional<float> GetFloat(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float decibels);

    /// Takes effect at once.
    void TransitionTo(std::string name) { snapshot = std::move(name); }

    /// Factors; 1 for an unknown group.
    float GainOf(const std::string& group) const;
    float PitchOf(const std::string& group) const { return AdjustmentOf(group).pitch; }

    void Describe(Fields& fields) override;

private:
    Adjustment AdjustmentOf(const std::string& group) const;

    std::map<std::string, Group> groups;
    std::map<std::string, std::map<std::string, Adjustment>> snapshots;

    std::string snapshot;
};

}  // namespace Vorlen::inline Engine

#pragma once

#include "core/Interfaces/ITutorialMarker.h"
#include "data/SharedData/Config/TutorialConfig.h"
#include "engine/base/Handle.h"

namespace Vorlen::UI {

/// The markers that have registered, in the order they did.
class MarkersTracker {
public:
    void AddMarker(ITutorialMarker& marker) { markers.emplace_back(&marker); }

    /// Those on active objects. A list of its own, since a condition may ask again while it is walked.
    std::vector<ITutorialMarker*> GetMarkersById(std::string_view markerId);

    /// The first that meets the step's start conditions and is not charged for it yet.
    ITutorialMarker* GetSuitableMarker(const TutorialConfig::Step& step);
    /// `marker` is null when it has gone; conditions on its name then fail.
    bool AreMet(const std::vector<TutorialConfig::AdditionalCondition>& conditions, const ITutorialMarker* marker);

private:
    bool IsMet(const TutorialConfig::AdditionalCondition& condition, const SceneObject* object);

    std::vector<Handle<ITutorialMarker>> markers;
};

}  // namespace Vorlen::UI

/*
 * Finds registered markers by id and tests a step's conditions against them. A lookup drops
 * handles whose markers are gone, then filters by active object and id. Choosing a marker for a
 * step builds on that lookup and on the condition check, which may run a further lookup of its
 * own.
 */
#include "ui/Tutorial/MarkersTracker.h"

#include "core/Interfaces/IBattleTracker.h"
#include "core/Services.h"
#include "engine/scene/SceneObject.h"

namespace Vorlen::UI {

std::vector<ITutorialMarker*> MarkersTracker::GetMarkersById(std::string_view markerId) {
    std::erase_if(markers, [](const Handle<ITutorialMarker>& marker) { return !marker; });
    std::vector<ITutorialMarker*> found;
    for (const Handle<ITutorialMarker>& marker : markers) {
        if (marker->GetSceneObject()->ActiveInHierarchy() && marker->MarkerId() == markerId)
            found.push_back(marker.Get());
    }
    return found;
}

ITutorialMarker* MarkersTracker::GetSuitableMarker(const TutorialConfig::Step& step) {
    for (ITutorialMarker* marker : GetMarkersById(step.stepMarkerId)) {
        if (AreMet(step.additionalStartConditions, marker) && !marker->AlreadyChargedFor(step.id)) return marker;
    }
    return nullptr;
}

bool MarkersTracker::AreMet(const std::vector<TutorialConfig::AdditionalCondition>& conditions,
                            const ITutorialMarker* marker) {
    const SceneObject* object = marker ? marker->GetSceneObject() : nullptr;
    // An empty list of conditions is met, even without a marker.
    return std::ranges::all_of(conditions, [&](const auto& condition) { return IsMet(condition, object); });
}

bool MarkersTracker::IsMet(const TutorialConfig::AdditionalCondition& condition, const SceneObject* object) {
    using enum TutorialConfig::AdditionalConditionType;
    switch (condition.Type) {
        case MyName:
            return object && object->Name() == condition.Value;
        // The walk begins at the marker's own object, so its own name counts as well. Passing the
        // root leaves null, which fails.
        case NameInParent:
            while (object && object->Name() != condition.Value) object = object->Parent();
            return object != nullptr;
        case AdditionalMarkerExists:
            return !GetMarkersById(condition.Value).empty();
        case LeftFactionUnitExists:
            return Services::BattleTracker().HasDeferredUnitSpawn(Factions::Left);
        case LeftFactionCardSpawned:
            return Services::BattleTracker().HasDeferredCardSpawn(Factions::Left);
    }
    // A type that matches no case counts as not met, which holds the step back.
    return false;
}

}  // namespace Vorlen::UI

/*
 * Serves squad formations by unit count and, for a size that has no preset, builds a square grid
 * of marker objects.
 */
#include "battle/DiscreteBattle/FormationPresets.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(FormationPresets);

void Formation::Describe(Fields& fields) {
    fields.Required("unitMarkers", unitMarkers);
}

void FormationPresets::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("formationPresets", formationPresets);
}

const Formation& FormationPresets::GetFormation(int unitsCount) {
    for (const Formation& preset : formationPresets) {
        if (std::ssize(preset.unitMarkers) == unitsCount) return preset;
    }

    // Growing the list can move the presets, so a reference from an earlier call must not be kept
    // across this one.
    Formation& grid = formationPresets.emplace_back();
    // The smallest square that holds the squad, centred on the local origin. Five units give 3
    // columns and a middle of 1, so unit 0 stands at (-1, 0, -1) and unit 4 at (0, 0, 0).
    const int columns = CeilToInt(std::sqrt(static_cast<float>(unitsCount)));
    const float middle = static_cast<float>(columns - 1) * 0.5f;
    for (int index = 0; index < unitsCount; ++index) {
        SceneObject* marker =
            SceneObject::Create(Format("formation point {0}-of-{1}", index, unitsCount), &GetObject());
        marker->SetLocalPosition(Vector3(index % columns - middle, 0, index / columns - middle));
        grid.unitMarkers.emplace_back(marker);
    }
    return grid;
}

}  // namespace Vorlen::Battle

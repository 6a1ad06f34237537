#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::Battle {

/// Where the members of a squad stand: each marker's position is one member's offset in metres.
struct Formation {
    std::vector<Handle<SceneObject>> unitMarkers;

    void Describe(Fields& fields);
};

/// The formations by size. It must stand at the world's origin.
class FormationPresets final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The first preset of exactly that size, or else a grid, which is kept as a preset.
    const Formation& GetFormation(int unitsCount);

private:
    std::vector<Formation> formationPresets;
};

}  // namespace Vorlen::Battle

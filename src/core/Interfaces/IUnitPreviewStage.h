#pragma once

namespace Vorlen::inline Core {

class IUnitPreviewSlot;

/// The stage that shows a single unit.
class IUnitPreviewStage {
public:
    virtual ~IUnitPreviewStage() = default;

    virtual IUnitPreviewSlot& UnitSlot() = 0;
};

}  // namespace Vorlen::inline Core

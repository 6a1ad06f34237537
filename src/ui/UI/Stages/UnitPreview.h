#pragma once

#include "core/Interfaces/IUnitPreviewStage.h"
#include "ui/UI/Stages/StageBase.h"
#include "ui/UI/Stages/UnitPreviewSlot.h"

namespace Vorlen::UI {

/// The stage that shows one unit, large.
class UnitPreview final : public StageBase, public IUnitPreviewStage {
public:
    void Describe(Fields& fields) override;

    IUnitPreviewSlot& UnitSlot() override { return *unitSlot; }

private:
    Handle<UnitPreviewSlot> unitSlot;
};

}  // namespace Vorlen::UI

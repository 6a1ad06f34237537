#pragma once

#include "engine/canvas/Graphics/Image.h"
#include "ui/Windows/Portraits/UnitPicture.h"

namespace Vorlen::UI {

/// A kind of unit, at no level, in the colours of the side that it stands for.
class UnitIcon final : public UnitPicture {
public:
    void Describe(Fields& fields) override;

    /// Before `Init`, for an icon that stands for another side than its template's.
    void SetSide(Factions value) { side = value; }
    /// Hides itself for a unit that the content lacks.
    void Init(const LinkToUnit& unit);

private:
    Handle<Image> icon;
    Factions side = Factions::Left;
};

}  // namespace Vorlen::UI

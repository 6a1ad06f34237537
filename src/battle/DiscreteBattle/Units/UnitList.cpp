/*
 * Takes the memory of scratch lists from a pool of spares and hands it back when they are
 * destroyed.
 */
#include "battle/DiscreteBattle/Units/UnitList.h"

#include "engine/base/SpareLists.h"

namespace Vorlen::Battle {

ScratchUnits::ScratchUnits() : UnitList(SpareLists<UnitShell*>::Take()) {
    reserve(UNITS_CACHE_CAPACITY);
}

ScratchUnits::ScratchUnits(const UnitList& units) : ScratchUnits() {
    assign(units.begin(), units.end());
}

ScratchUnits::~ScratchUnits() {
    // Moved rather than copied, so the capacity survives.
    SpareLists<UnitShell*>::GiveBack(std::move(*this));
}

}  // namespace Vorlen::Battle

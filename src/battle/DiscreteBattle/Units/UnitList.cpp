#include "battle/DiscreteBattle/Units/UnitList.h"

namespace Vorlen::Battle {

namespace {

/// Searches nest: a hit can set off an area effect, whose damage can set off another.
constexpr size_t UsualNesting = 8;

std::vector<UnitList>& SpareLists() {
    static std::vector<UnitList> lists = [] {
        std::vector<UnitList> made(UsualNesting);
        for (UnitList& list : made) list.reserve(UNITS_CACHE_CAPACITY);
        return made;
    }();
    return lists;
}

}  // namespace

ScratchUnits::ScratchUnits() {
    auto& spare = SpareLists();
    if (spare.empty()) return;
    swap(spare.back());
    spare.pop_back();
}

ScratchUnits::ScratchUnits(const UnitList& units) : ScratchUnits() {
    assign(units.begin(), units.end());
}

ScratchUnits::~ScratchUnits() {
    clear();
    SpareLists().push_back(std::move(*this));
}

}  // namespace Vorlen::Battle

#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Vorlen::Battle {

class UnitShell;

using UnitList = std::vector<UnitShell*>;
using UnitTest = std::function<bool(const UnitShell&)>;

// Room that lists reserve up front, so that a tick allocates nothing.
inline constexpr size_t UNITS_CACHE_CAPACITY = 256;  ///< For every unit of a battle.
inline constexpr size_t UsualCrowd = 32;             ///< For what one use of a skill touches.

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// A list for the length of one search. It borrows its memory from earlier searches, so a tick allocates nothing.
class ScratchUnits : public UnitList {
public:
    ScratchUnits();
    explicit ScratchUnits(const UnitList& units);
    ScratchUnits(const ScratchUnits&) = delete;
    ~ScratchUnits();

    /// Null when the list is empty.
    UnitShell* First() const { return empty() ? nullptr : front(); }
};

}  // namespace Vorlen::Battle

#include "battle/DiscreteBattle/Units/UnitSpots.h"

#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

void UnitSpots::Members::Set(size_t index, bool value) {
    const uint64_t bit = uint64_t{1} << (index % 64);
    words[index / 64] = value ? words[index / 64] | bit : words[index / 64] & ~bit;
}

UnitSpots::Members& UnitSpots::Members::operator|=(const Members& other) {
    for (size_t word = 0; word < words.size(); ++word) words[word] |= other.words[word];
    return *this;
}

UnitSpots::Members UnitSpots::Members::operator&(const Members& other) const {
    Members both = *this;
    for (size_t word = 0; word < words.size(); ++word) both.words[word] &= other.words[word];
    return both;
}

size_t UnitSpots::Members::Count() const {
    // Counted in place: without a count instruction in the base instruction set, std::popcount is a library call.
    size_t count = 0;
    for (uint64_t word : words) {
        word -= (word >> 1) & 0x5555555555555555;
        word = (word & 0x3333333333333333) + ((word >> 2) & 0x3333333333333333);
        word = (word + (word >> 4)) & 0x0f0f0f0f0f0f0f0f;
        count += (word * 0x0101010101010101) >> 56;
    }
    return count;
}

int UnitSpots::StripOf(int cell) {
    // Rounds toward minus infinity, so that the strips either side of 0 are as wide as the others.
    const int strip = (cell >= 0 ? cell : cell - (StripCells - 1)) / StripCells + Strips / 2;
    return std::clamp(strip, 0, Strips - 1);
}

UnitSpots::Members UnitSpots::Within(const Strip& strips, int center, int reach) {
    Members near;
    for (int strip = StripOf(center - reach); strip <= StripOf(center + reach); ++strip) near |= strips[strip];
    return near;
}

void UnitSpots::Mark(size_t index, bool value) {
    if (index >= UNITS_CACHE_CAPACITY) return;
    columns[StripOf(spots[index].cell.x)].Set(index, value);
    rows[StripOf(spots[index].cell.z)].Set(index, value);
}

void UnitSpots::Add(UnitShell& unit) {
    unit.SpotIndex() = static_cast<int>(spots.size());
    spots.push_back({&unit, unit.Cell(), unit.Width()});
    Mark(spots.size() - 1, true);
    widest = std::max(widest, unit.Width());
    if (unit.HasEffect(EffectOverTimeType::VisibilityMask)) ++maskedUnits;
}

void UnitSpots::Remove(UnitShell& unit) {
    if (unit.HasEffect(EffectOverTimeType::VisibilityMask)) --maskedUnits;
    const auto index = static_cast<size_t>(std::exchange(unit.SpotIndex(), -1));
    // The units after it move down one place, and so do their marks.
    for (size_t later = index; later < spots.size(); ++later) Mark(later, false);
    spots.erase(spots.begin() + static_cast<ptrdiff_t>(index));
    for (size_t later = index; later < spots.size(); ++later) {
        --spots[later].unit->SpotIndex();
        Mark(later, true);
    }
}

void UnitSpots::Move(const UnitShell& unit) {
    const auto index = static_cast<size_t>(unit.SpotIndex());
    Mark(index, false);
    spots[index].cell = unit.Cell();
    Mark(index, true);
}

void UnitSpots::Clear() {
    for (const Spot& spot : spots) spot.unit->SpotIndex() = -1;
    Forget();
}

void UnitSpots::Forget() {
    spots.clear();
    columns = {};
    rows = {};
    widest = 1;
    maskedUnits = 0;
}

}  // namespace Vorlen::Battle

#pragma once

#include <array>
#include <cstdint>

namespace Vorlen::inline Data {

/// Knuth's subtractive generator: a stream of numbers that the seed alone decides.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(int32_t seed);

    /// From 0 to 2147483646.
    int32_t Next();
    /// `max` is left out.
    int32_t Next(int32_t min, int32_t max);
    /// From 0 up to 1.
    double NextDouble();

private:
    std::array<int32_t, 56> state{};  ///< Word 0 is unused.
    size_t front = 0;
    size_t back = 21;
};

/// The seeded roll for everything outside a battle.
namespace MetaRandomizer {

/// From `min` up to `max`. The shift takes no part in the result.
int32_t Roll(int32_t seed, int32_t min, int32_t max, int32_t shift);

}  // namespace MetaRandomizer

}  // namespace Vorlen::inline Data

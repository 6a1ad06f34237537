/*
 * Turns a seed into a repeatable stream of numbers, and a seed with a range into one roll. The
 * constructor fills and mixes a table of 55 words; each draw then subtracts one word from another
 * and stores the result back, so the table is also the stream's memory. Changing any constant or
 * the order of steps changes the result of existing seeds.
 */
#include "data/SharedData/MetaRandomizer.h"

#include <cmath>

namespace Vorlen::inline Data {

namespace {

constexpr int32_t Modulus = INT32_MAX;
constexpr int32_t SeedConstant = 161803398;

// Wraps a negative difference round by the modulus: 3 - 5 becomes 2147483645.
int32_t Subtract(int32_t from, int32_t amount) {
    const int32_t difference = from - amount;
    return difference < 0 ? difference + Modulus : difference;
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(int32_t seed) {
    // The absolute value of INT32_MIN does not fit an int32_t, so that seed is replaced. Seeds 7
    // and -7 give the same stream.
    int32_t previous = SeedConstant - (seed == INT32_MIN ? Modulus : std::abs(seed));
    int32_t next = 1;
    state[55] = previous;
    for (size_t step = 1; step < 55; ++step) {
        // 21 and 55 share no factor, so steps 1 to 54 reach each of the words 1 to 54 once,
        // starting with 21, 42 and 8.
        int32_t& word = state[21 * step % 55];
        word = next;
        next = Subtract(previous, next);
        previous = word;
    }
    // Works in place: later words in a round already use the new values of earlier ones.
    for (int round = 0; round < 4; ++round) {
        for (size_t word = 1; word <= 55; ++word) state[word] = Subtract(state[word], state[1 + (word + 30) % 55]);
    }
}

int32_t SubtractiveGenerator::Next() {
    // Both indices run from 1 to 55 and then back to 1, skipping word 0. They move together, which
    // keeps their distance.
    front = front % 55 + 1;
    back = back % 55 + 1;
    const int32_t draw = Subtract(state[front], state[back]);
    // The modulus itself is lowered by one, so that NextDouble stays below 1.
    return state[front] = draw == Modulus ? Modulus - 1 : draw;
}

int32_t SubtractiveGenerator::Next(int32_t min, int32_t max) {
    // The cast drops the fraction: for 5 and 8, a draw of 0.5 gives 5 + 1 = 6. Equal bounds give
    // `min`; `max - min` must fit an int32_t.
    return min + static_cast<int32_t>(NextDouble() * (max - min));
}

double SubtractiveGenerator::NextDouble() {
    return Next() * (1.0 / Modulus);
}

int32_t MetaRandomizer::Roll(int32_t seed, int32_t min, int32_t max, int32_t) {
    // A fresh generator each time, so equal seeds and bounds give equal rolls, and no call affects
    // the next.
    return SubtractiveGenerator(seed).Next(min, max);
}

}  // namespace Vorlen::inline Data

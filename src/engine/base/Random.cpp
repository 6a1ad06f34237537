/*
 * Draws every result from one Mersenne Twister, made on first use and seeded from the system, so
 * Seed fixes all the draws that follow it.
 */
#include "engine/base/Random.h"

#include <random>

namespace Vorlen::inline Engine::Random {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device()()};
    return generator;
}

}  // namespace

void Seed(uint32_t seed) {
    Generator().seed(seed);
}

float Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
    return static_cast<float>(Generator()() >> 8) / (1 << 24);
}

float Range(float min, float max) {
    return Lerp(min, max, Value());
}

int Range(int min, int max) {
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

Vector3 InsideUnitSphere() {
    Vector3 point;
    // Throws away points in the cube's corners, since pulling them in would spread the points
    // unevenly.
    do {
        for (int axis = 0; axis < 3; ++axis) point[axis] = Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace Vorlen::inline Engine::Random

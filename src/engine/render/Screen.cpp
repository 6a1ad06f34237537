/*
 * Holds the picture's settings in plain variables that every caller shares; a setter changes what
 * the next getter returns and tells nobody.
 */
#include "engine/render/Screen.h"

namespace Vorlen::inline Engine::Screen {
namespace {

glm::ivec2 size{1280, 720};
int targetFrameRate = 60;
int qualityLevel = 2;

}  // namespace

int Width() {
    return size.x;
}

int Height() {
    return size.y;
}

Vector2 Size() {
    return Vector2(size);
}

void SetSize(int width, int height) {
    // At least one pixel a side, so that a size of 0 by 0 is kept as 1 by 1.
    size = {std::max(width, 1), std::max(height, 1)};
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    targetFrameRate = rate;
}

int QualityLevel() {
    return qualityLevel;
}

void SetQualityLevel(int level) {
    qualityLevel = level;
}

}  // namespace Vorlen::inline Engine::Screen

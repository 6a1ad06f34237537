#pragma once

#include "engine/base/Vector.h"

/// The size of the picture in pixels, which the window keeps up to date, and how the game wants it drawn.
namespace Vorlen::inline Engine::Screen {

int Width();
int Height();
Vector2 Size();
void SetSize(int width, int height);

/// In frames a second; 0 is no limit.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Level 1 adds the scenery's small details to level 0, and level 2 smooths edges.
int QualityLevel();
void SetQualityLevel(int level);

}  // namespace Vorlen::inline Engine::Screen

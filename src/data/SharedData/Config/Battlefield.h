/*
 * Describes a battlefield as a scene link and a list of rotated rectangles that act as obstacles.
 */
#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"
#include "engine/base/Vector.h"

namespace Vorlen::inline Data {

struct BattleFieldObstacle {
    Rect rect;
    float rotation = 0;  ///< In degrees.
    // Independent of isSeenThrough, so an obstacle can stop movement and still leave the view
    // open; by default it allows neither.
    bool isWalkable = false;
    bool isSeenThrough = false;

    void Describe(Fields& fields);
};

struct Battlefield {
    LinkToScene sceneLink;
    std::vector<BattleFieldObstacle> obstacles;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data

#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::Battle {

/// The three costs must differ, since a cell's cost is what tells whether it can be walked.
struct GridSettings {
    int defaultPathCost = 1000;
    int destroyableObstaclePathCost = 5000;
    int unwalkablePathCost = 1000000;

    void Describe(Fields& fields) {
        fields.Add("defaultPathCost", defaultPathCost);
        fields.Add("destroyableObstaclePathCost", destroyableObstaclePathCost);
        fields.Add("unwalkablePathCost", unwalkablePathCost);
    }
};

}  // namespace Vorlen::Battle

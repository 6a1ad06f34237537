/*
 * Fits the tap collider to the unit's grid obstacle width and depth, with a fixed height of 1, so
 * taps land on the footprint.
 */
#include "meta/FortManager/FortObjectClickHandler.h"

#include "data/SharedData/Config/Unit.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(FortObjectClickHandler);

void FortObjectClickHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("basementCollider", basementCollider);
}

void FortObjectClickHandler::Init(const Unit& unit) {
    basementCollider->size = {unit.gridObstacleWidth, 1, unit.gridObstacleDepth};
}

}  // namespace Vorlen::Meta

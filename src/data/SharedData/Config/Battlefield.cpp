/*
 * Lists the fields of a battlefield and its obstacles by name; the scene is added as a link, and
 * the obstacles have their own Describe.
 */
#include "data/SharedData/Config/Battlefield.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(Battlefield);

void BattleFieldObstacle::Describe(Fields& fields) {
    fields.Add("rect", rect);
    fields.Add("rotation", rotation);
    fields.Add("isWalkable", isWalkable);
    fields.Add("isSeenThrough", isSeenThrough);
}

void Battlefield::Describe(Fields& fields) {
    fields.Add("sceneLink", sceneLink);
    fields.Add("obstacles", obstacles);
}

}  // namespace Vorlen::inline Data

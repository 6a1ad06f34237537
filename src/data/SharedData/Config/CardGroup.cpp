/*
 * Applies VORLEN_ASSET to CardGroup, whose own methods are inline in the header.
 */
#include "data/SharedData/Config/CardGroup.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(CardGroup);

}

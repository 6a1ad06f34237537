/*
 * Hands a resource's icon to Fields and applies VORLEN_ASSET to both resources and resource
 * groups.
 */
#include "data/SharedData/Config/Resource.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(Resource);

VORLEN_ASSET(ResourceGroup);

void Resource::Describe(Fields& fields) {
    fields.Add("resourceIcon", resourceIcon);
}

}  // namespace Vorlen::inline Data

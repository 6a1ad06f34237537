/*
 * Hands one list of names to Fields under the key "values".
 */
#include "data/SharedData/Config/StringEnumConfig.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(StringEnumConfig);

void StringEnumConfig::Describe(Fields& fields) {
    fields.Add("values", values);
}

}  // namespace Vorlen::inline Data

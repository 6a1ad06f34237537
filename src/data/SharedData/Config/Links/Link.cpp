/*
 * Reports a hash request made on an empty id and gives 0 in place of a hash.
 */
#include "data/SharedData/Config/Links/Link.h"

#include "engine/base/Log.h"

namespace Vorlen::inline Data {

int32_t LinkHelper::HashOfEmptyId(std::string_view kind, std::string_view idField) {
    // For LinkToUnit the text ends in "without set unitId!"; LinkToShopLot alone ends in ";!".
    Log::Error("Trying to get a Hash Code of {0} without set {1}{2}", kind, idField,
               kind == "LinkToShopLot" ? ";!" : "!");
    return 0;
}

}  // namespace Vorlen::inline Data

/*
 * Derives a province's battle seed from its state and configuration alone, so the same inputs give
 * the same seed.
 */
#include "data/SharedData/DTO/ProvinceInfoFull.h"

#include "data/SharedData/StringHash.h"
#include "engine/base/Log.h"

namespace Vorlen::inline Data {

int32_t ProvinceInfoFull::GenerateSeed() const {
    // Both pointers are read below. provinceConfig may be null, as it plays no part in the seed.
    if (!campaignConfig || !provinceOwnerConfig) {
        Log::Error("Can't generate a seed for province {0} without its owner's config", provinceState.id);
        return 0;
    }
    const uint64_t sum = provinceState.ownerId + provinceState.id + provinceState.race +
                         campaignConfig->sectors.size() + static_cast<uint64_t>(provinceOwnerConfig->playerLevel);
    return StringHash(std::to_string(sum));
}

}  // namespace Vorlen::inline Data

/*
 * Numbers unit groups by id in one table for the whole process, guarded by a mutex.
 */
#include "data/SharedData/Config/UnitGroup.h"

#include <map>
#include <mutex>

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(UnitGroup);

int UnitGroupBit(std::string_view id) {
    constexpr int Bits = 64;
    static std::mutex mutex;
    static std::map<std::string, int, std::less<>> bits;
    const std::lock_guard lock(mutex);
    if (const auto found = bits.find(id); found != bits.end()) return found->second;
    // The size is read before the insertion, so the first id gets 0 and the 64th gets 63.
    const int bit = std::ssize(bits) < Bits ? static_cast<int>(bits.size()) : -1;
    bits.emplace(id, bit);
    return bit;
}

}  // namespace Vorlen::inline Data

/*
 * Computes a hash from the text alone, with two running halves that are joined at the end.
 */
#include "data/SharedData/StringHash.h"

#include "engine/base/Strings.h"

namespace Vorlen::inline Data {

int32_t StringHash(std::string_view text) {
    uint32_t halves[] = {5381, 5381};
    size_t count = 0;
    const auto add = [&](uint32_t unit) {
        // Units go to the halves in turn. For "A" the first becomes 5381 * 33 ^ 65 = 177636 and
        // the second stays 5381. Unsigned arithmetic makes overflow wrap in a defined way.
        uint32_t& half = halves[count++ % 2];
        half = (half * 33) ^ unit;
    };
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < 0x10000) {
            add(character);
        } else {
            // Characters above 0xFFFF count as two units, a surrogate pair: 0x1F600 adds 0xD83D,
            // then 0xDE00.
            add(0xD800 + ((character - 0x10000) >> 10));
            add(0xDC00 + (character & 0x3FF));
        }
    }
    return static_cast<int32_t>(halves[0] + halves[1] * 1566083941u);
}

}  // namespace Vorlen::inline Data

/*
 * Registers the sheet of texts as an asset and lists its fields and those of its pairs.
 */
#include "data/L10n/L10nSheet.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(L10nSheet);

void StringPair::Describe(Fields& fields) {
    fields.Add("Key", Key);
    fields.Add("Value", Value);
}

void L10nSheet::Describe(Fields& fields) {
    fields.Add("l10nEntries", l10nEntries);
}

}  // namespace Vorlen::inline Data

/*
 * Registers a battle deck's fields under the names of its members.
 */
#include "data/SharedData/DTO/BattleDeck.h"

namespace Vorlen::inline Data {

void BattleDeck::Describe(Fields& fields) {
    fields.Add("gorlass", gorlass);
    fields.Add("units", units);
    fields.Add("skills", skills);
}

}  // namespace Vorlen::inline Data

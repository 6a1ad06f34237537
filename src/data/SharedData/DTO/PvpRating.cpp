/*
 * Compares a rating's attack with its defence and registers its four fields.
 */
#include "data/SharedData/DTO/PvpRating.h"

namespace Vorlen::inline Data {

float PvpRating::GetAttackToDefenseRatio() const {
    if (defense != 0) return static_cast<float>(attack) / static_cast<float>(defense);
    // Stands in for a division by zero: attack 300 against defence 0 gives 10, and 0 against 0
    // gives 1, as if even.
    return attack > 0 ? 10.0f : attack == 0 ? 1.0f : -std::numeric_limits<float>::infinity();
}

void PvpRating::Describe(Fields& fields) {
    fields.Add("total", total);
    fields.Add("attack", attack);
    fields.Add("defense", defense);
    fields.Add("best", best);
}

}  // namespace Vorlen::inline Data

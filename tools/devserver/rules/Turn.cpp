/*
 * Draws a player's new entity ids from a counter kept in the player, and chances from the shared
 * dice.
 */
#include "devserver/rules/Turn.h"

namespace Vorlen::DevServer {

uint64_t Turn::NewEntityId() const {
    player.set_last_entity_id(player.last_entity_id() + 1);
    return player.last_entity_id();
}

int64_t Turn::Roll(int64_t min, int64_t max) const {
    // A `max` below `min` is raised to `min`, as the distribution needs an ordered range: `Roll(5,
    // 3)` gives 5.
    return std::uniform_int_distribution<int64_t>(min, std::max(min, max))(random);
}

size_t Turn::RollWeighted(const std::vector<double>& weights) const {
    Require(!weights.empty(), "there is nothing to choose from");
    if (std::ranges::max(weights) <= 0) return static_cast<size_t>(Roll(0, std::ssize(weights) - 1));
    return std::discrete_distribution<size_t>(weights.begin(), weights.end())(random);
}

}  // namespace Vorlen::DevServer

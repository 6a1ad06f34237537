#pragma once

#include "engine/base/VectorInt.h"

/// The battle's only source of chance. Each roll feeds the next, so their order is part of the result.
///
/// Decision makers roll on a chain of their own: a replay has their commands but not them, and must see the same rolls
/// as the battle that it recorded.
namespace Vorlen::Battle::Randomizer {

enum class EventType : uint8_t {
    StrayHit = 0,
    JetpackFailure = 1,
    RandomPushDirection = 2,
    ChainedAttack = 3,
    JetpackLandPosition = 4,
    CardGeneration = 5,
    DecisionMaker = 6,
};

void Init(int seed);
/// Where the battle's own chain stands.
int Seed();

/// From `min` up to, but without, `max`. With the bounds reversed it still counts up from `min`.
int Roll(int tick, Vector3Int position, EventType eventType, int min, int max, int shift);

// These roll at the running battle's current tick.
int Roll(Vector3Int position, EventType eventType, int min, int max, int shift);
int Roll(EventType eventType, int min, int max);
/// `successChance` is in per cent.
bool Roll(Vector3Int position, EventType eventType, int successChance, int shift);

}  // namespace Vorlen::Battle::Randomizer

/*
 * Keeps two running seeds and mixes one of them with the tick, place, event and shift for each
 * roll, so the same calls after the same `Init` give the same results.
 */
#include "battle/DiscreteBattle/Randomizer.h"

#include "core/Interfaces/IBattleTracker.h"
#include "core/Services.h"
#include "engine/base/Log.h"

namespace Vorlen::Battle::Randomizer {

namespace {

int battleSeed = 0;
int decisionSeed = 0;

}  // namespace

void Init(int seed) {
    battleSeed = decisionSeed = seed;
}

int Seed() {
    return battleSeed;
}

int Roll(int tick, Vector3Int position, EventType eventType, int min, int max, int shift) {
    int& seed = eventType == EventType::DecisionMaker ? decisionSeed : battleSeed;
    // Only the low 16 bits of the last seed carry over, which keeps the sum from growing with each
    // roll.
    seed = tick * 37 + static_cast<int>(eventType) * 53 + shift * 13 + (seed & 0xffff) + position.x * 73 +
           position.z * 29 + 102000;
    // The seed has already moved on; returning here avoids a remainder by zero.
    if (min == max) {
        Log::Error("Randomizer roll doesn't support min == max, as max is inclusive");
        return min;
    }
    // With seed 102005, bounds of 3 and 7 give 3 + 1 = 4.
    return min + seed % (max - min);
}

int Roll(Vector3Int position, EventType eventType, int min, int max, int shift) {
    return Roll(Services::BattleTracker().CurrentTimerTick(), position, eventType, min, max, shift);
}

int Roll(EventType eventType, int min, int max) {
    return Roll(Vector3Int{}, eventType, min, max, 0);
}

bool Roll(Vector3Int position, EventType eventType, int successChance, int shift) {
    return Roll(position, eventType, 0, 100, shift) < successChance;
}

}  // namespace Vorlen::Battle::Randomizer

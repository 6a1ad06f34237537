/*
 * Plans a whole series of drop points and explosion ticks when the ability starts, then works
 * through it tick by tick. The box is cut into zones along x, and each zone gets its share of
 * random points. If sorting is on, the points are put in order of x and the ticks are dealt out
 * again. Each tick then raises the visual event for bombs that are nearly due and explodes those
 * that are due, and an explosion hurts the opposing side within the radius.
 */
#include "battle/DiscreteBattle/PlayerAbilities/Bombardment.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Randomizer.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(Bombardment);

void Bombardment::Describe(Fields& fields) {
    BaseAbility::Describe(fields);
    fields.Add("targetAreaWidthZ", targetAreaWidthZ);
    fields.Add("targetAreaWidthX", targetAreaWidthX);
    fields.Add("ignoreAreaWidthZ", ignoreAreaWidthZ);
    fields.Add("areaOffsetX", areaOffsetX);
    fields.Add("zonesAmount", zonesAmount);
    fields.Add("bombsPerZone", bombsPerZone);
    fields.Add("bombDeliveryTicks", bombDeliveryTicks);
    fields.Add("delayBetweenEachBomb", delayBetweenEachBomb);
    damage.Describe(fields, "damagePerBombBase");
    fields.Add("sortBombsByPositionX", sortBombsByPositionX);
    fields.Add("clampBombingAreaToNavZone", clampBombingAreaToNavZone);
    fields.Add("leftToRight", leftToRight);
    fields.Add("searchUniqueDropPointsMaxAttemtsCount", searchUniqueDropPointsMaxAttemtsCount);
    fields.Add("damageRadius", damageRadius);
    fields.Add("bombEffectExplosionDelay", bombEffectExplosionDelay);
}

RectInt Bombardment::GetTargetBounds(Vector3Int origin) const {
    const int edge = Tracker().Settings().pathFinderGridDepth / 2;
    int zMin = ignoreAreaWidthZ ? -edge : origin.z - targetAreaWidthZ / 2;
    int zMax = ignoreAreaWidthZ ? edge : origin.z + targetAreaWidthZ / 2;
    // Slides the box back inside the grid and keeps its width where that fits. With an edge of 50,
    // a centre at z 40 and a width of 30, the range 25 to 55 becomes 20 to 50.
    if (clampBombingAreaToNavZone) {
        zMax = std::min(edge, std::max(-edge, zMin) + targetAreaWidthZ);
        zMin = std::max(-edge, zMax - targetAreaWidthZ);
    }
    // Halved in whole numbers, so an odd width loses a cell: 7 gives a box 6 wide.
    const int halfWidth = targetAreaWidthX / 2;
    return {origin.x + areaOffsetX - halfWidth, zMin, 2 * halfWidth, zMax - zMin};
}

void Bombardment::ProcessStart(int startTick) {
    PlanBombs(startTick + bombDeliveryTicks);
    if (sortBombsByPositionX) SortBombs(startTick + bombDeliveryTicks);
}

/// A box whose width is no multiple of `zonesAmount` can hold more zones than that.
void Bombardment::PlanBombs(int firstTick) {
    constexpr auto Purpose = Randomizer::EventType::StrayHit;
    const RectInt box = GetTargetBounds(Position());
    // A box 20 wide with 3 zones gives zones of 6 and leaves the last 2 columns out. One 10 wide
    // with 4 zones gives zones of 2, and so 5 of them.
    const int zoneWidth = box.width / std::max(zonesAmount, 1);
    // With more zones than columns nothing is planned. This also keeps the loop below from
    // dividing by zero.
    if (zoneWidth < 1) return;

    int attemptsSoFar = 0;
    Vector3Int previous = Position();
    for (int zone = 0; zone < box.width / zoneWidth; ++zone) {
        const int zoneStart = box.xMin + zone * zoneWidth;
        for (int bomb = 0; bomb < bombsPerZone; ++bomb) {
            Vector3Int point;
            int attempt = 0;
            // A point is drawn again only if it equals the one just before it, so a cell can still
            // be hit twice in the series. When the attempts run out, the repeat is accepted.
            do {
                // Grows with each attempt over the whole series, so that a new attempt does not
                // repeat the arguments of the last one.
                const int shift = attemptsSoFar + ++attempt;
                point.x = Randomizer::Roll(previous, Purpose, zoneStart, zoneStart + zoneWidth, zoneStart + shift);
                // This roll takes in the x just drawn, so x has to come first.
                point.z = Randomizer::Roll(previous, Purpose, box.yMin, box.YMax(), point.x + shift);
            } while (point == previous && attempt < searchUniqueDropPointsMaxAttemtsCount);
            // The bombs planned so far set the tick: from 100 with a delay of 5 they fall due at
            // 100, 105, 110.
            DropBomb(point, firstTick + delayBetweenEachBomb * static_cast<int>(activeBombs.size()));
            attemptsSoFar += attempt;
            previous = point;
        }
    }
}

void Bombardment::SortBombs(int firstTick) {
    std::ranges::stable_sort(activeBombs, {}, [](const Bomb& bomb) { return bomb.dropPoint.x; });
    if (!leftToRight) std::ranges::reverse(activeBombs);
    // The ticks belong to places in the series and not to points, so they are dealt anew after the
    // sort. They are the same ticks as planned, which is why `endTick` needs no change.
    for (int tick = firstTick; Bomb & bomb : activeBombs) {
        bomb.explosionTick = std::exchange(tick, tick + delayBetweenEachBomb);
    }
}

void Bombardment::DropBomb(Vector3Int point, int explosionTick) {
    activeBombs.push_back({explosionTick, point});
    if (endTick < explosionTick) endTick = explosionTick + 1;
}

void Bombardment::ProcessTick(int tickNumber) {
    const int warningTicks = Tracker().Settings().TimeToTicks(bombEffectExplosionDelay);
    // Runs backwards, so that erasing a bomb does not shift those still to be visited.
    for (size_t index = activeBombs.size(); index-- > 0;) {
        Bomb& bomb = activeBombs[index];
        // With 3 warning ticks, a bomb due at 100 is announced at 98, the first tick that is less
        // than 3 away. The flag keeps it to one event.
        if (bomb.explosionTick - tickNumber < warningTicks && !std::exchange(bomb.vfxActivated, true)) {
            OnVFX.Raise(bomb.dropPoint.ToVector3());
        }
        // Tests for the exact tick, so this method has to be called for each tick without gaps.
        if (bomb.explosionTick == tickNumber) {
            Explode(bomb.dropPoint);
            activeBombs.erase(activeBombs.begin() + index);
        }
    }
}

void Bombardment::Explode(Vector3Int dropPoint) const {
    // A copy drawn up afresh for each bomb, which the filters then cut down without touching the
    // tracker's own list.
    ScratchUnits victims(Tracker().Units());
    UnitFilters::ByAlive(victims);
    UnitFilters::ByFaction(victims, Invert(Faction()));
    UnitFilters::ByRange(victims, dropPoint, damageRadius);
    for (UnitShell* victim : victims) damage.Deal(*victim, dropPoint, levelsStats.damage);
}

}  // namespace Vorlen::Battle

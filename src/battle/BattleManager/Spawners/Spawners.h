#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/Unit.h"
#include "engine/scene/Component.h"

namespace Vorlen::Battle {

/// Places units by itself, from where it stands, in a test battlefield. Its commands are neither paid for nor
/// recorded. On a unit, it waits until that unit is set up.
class Spawner : public Component {
public:
    void Describe(Fields& fields) override;
    Factions Faction() const { return faction; }

protected:
    void OnCreate() override;
    void Spawn(const LinkToUnit& linkToUnit, bool isInitialSpawn) const;
    void ComplainOutsideTestBattle() const;

private:
    Factions faction = Factions::Left;
    bool ignoreUnitLimit = true;
};

/// Spawns its units in turn, for ever.
class AutoSpawner final : public Spawner {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { StartRoutine(SpawnRoutine()); }
    Routine SpawnRoutine();

    float spawnDelay = 0;  ///< Seconds.
    std::vector<LinkToUnit> units;
};

/// Places one unit before the first tick, and goes.
class StartSpawner final : public Spawner {
public:
    void Describe(Fields& fields) override;
    const LinkToUnit& Unit() const { return unit; }

private:
    void OnCreate() override;
    void OnStart() override { Subscribe(); }
    void Subscribe();
    void SpawnInitialUnit();

    LinkToUnit unit;
    std::optional<Subscription> subscription;
};

/// Spawns team after team, for ever.
class TeamsSpawner final : public Spawner {
public:
    struct Team {
        std::vector<LinkToUnit> units;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

private:
    void OnStart() override { StartRoutine(SpawnRoutine()); }
    Routine SpawnRoutine();

    // In seconds.
    float startDelay = 0;
    float squadSpawnDelay = 0;
    float teamSpawnCooldown = 0;
    std::vector<Team> teams;
};

}  // namespace Vorlen::Battle

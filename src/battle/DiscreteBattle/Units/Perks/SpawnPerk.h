#pragma once

#include "battle/DiscreteBattle/Units/Perks/BasePerk.h"

namespace Vorlen::Battle {

/// A barrack: saves up for a wave of all its squads, and releases them one by one. The first wave is paid for.
class SpawnPerk : public BasePerk {
public:
    void Describe(Fields& fields) override;

protected:
    void Init() override;
    void ProcessTickWithFilteredTargets(int tick, const UnitList&) override;

    virtual std::vector<LinkToUnit> GetSpawnSlots() const;
    /// For every ten ticks.
    virtual uint32_t GetResourceIncome() const;
    virtual uint32_t GetMaxSlotsAmount() const;
    virtual bool CanSpawn() const { return true; }
    /// After each squad.
    virtual void OnSpawn() {}

private:
    struct SlotSpawn {
        size_t slot;
        int tick;
    };

    void StartWave(int tick);
    void ServeQueue(int tick);

    int startDelay = 10;  ///< A tick of the battle, not of the owner's life.
    int spawnDelayBetweenEachSquad = 5;

    std::vector<LinkToUnit> spawnSlots;
    uint32_t totalSpawnCost = 0;
    int totalSquadSize = 0;
    uint32_t resourceIncome = 0;
    uint32_t currentResourceAmount = 0;
    std::vector<SlotSpawn> slotSpawnQueue;
};

}  // namespace Vorlen::Battle

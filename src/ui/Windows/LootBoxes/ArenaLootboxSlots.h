#pragma once

#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/PlayerProgress.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/LootBoxes/LootBoxSlot.h"

namespace Vorlen::UI {

/// The row of slots that ladder victories fill. One box is decrypted at a time.
class ArenaLootboxSlots final : public ElementBase {
public:
    static bool IsOpeningNow(const LootBoxSlotState& state);

    void Describe(Fields& fields) override;

    /// Fills the slots, and keeps them up to date until `Clear`.
    void Init();
    void Setup();
    void Clear() override;

private:
    void OnCreate() override { Init(); }

    void MakeSlots();
    void Buy(const LootBoxSlotState& state, const Cost& cost);
    void Open(const LootBoxSlotState& state, uint32_t instantOpenCost);

    Handle<ElementSet> slotsSet;

    std::vector<Handle<LootBoxSlot>> lootBoxSlots;
    Subscription updates;
};

}  // namespace Vorlen::UI

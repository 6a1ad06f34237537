/*
 * Replaces the requests and limits of FortManager with local edits, while selecting, dragging and
 * cancelling stay as inherited. The units on offer and the number of slots come from its own
 * fields, not from the profile.
 */
#include "meta/FortManager/FortManager.h"
#include "meta/FortManager/FortObjectWrapper.h"

namespace Vorlen::Meta {

/// The editor for test scenes: anything can be placed, and the server hears nothing of it.
class CheatFortManager final : public FortManager {
public:
    bool AllowEmptyUnitSlots() const override { return true; }
    bool CanBePlaced(const LinkToUnit&) const override { return true; }
    std::vector<UnitState> GetAvailableUnitsForBarrack() const override { return unitsForBarracks; }
    uint32_t GetUnlockedBarrackSlotsAmount(const FortBuildingData&) const override { return barrackSlotsAmount; }

    void Describe(Fields& fields) override {
        FortManager::Describe(fields);
        fields.Add("unitsForBarracks", unitsForBarracks);
        fields.Add("barrackSlotsAmount", barrackSlotsAmount);
    }

private:
    // Neither position nor points are checked. The result of true also keeps OnEnvironmentClick
    // from cancelling after the call.
    bool TryToPlaceBuilding(FortObjectWrapper& object) override {
        object.SetState(FortObjectWrapper::FortObjectState::Placed);
        object.GetModifiedFortBuildingData();
        UnselectAll();
        return true;
    }

    void TryRemoveSelected() override { RemoveSelected(); }

    void SetBuildingUnitSlots(FortObjectWrapper& barrack, std::vector<LinkToUnit> units) override {
        // The number of slots stays as it was: two units for four slots leave two default links at
        // the end, and surplus units are cut.
        units.resize(barrack.GetFortBuildingData().units.size());
        barrack.SetUnits(std::move(units));
    }

    std::vector<UnitState> unitsForBarracks;
    uint32_t barrackSlotsAmount = 4;
};

VORLEN_COMPONENT(CheatFortManager);

}  // namespace Vorlen::Meta

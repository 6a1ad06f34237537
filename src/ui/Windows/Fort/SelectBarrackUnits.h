#pragma once

#include "core/Interfaces/IFortManager.h"
#include "core/Promises/Deferred.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/ScrollRect.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Fort/BarrackSlot.h"

namespace Vorlen::UI {

/// Fills a barrack's slots from the player's units.
class SelectBarrackUnits final : public BaseWindowWith<FortBuildingData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    /// However the window closes: a link for every slot, with the id "null" for an empty or locked one.
    IPromise<std::vector<LinkToUnit>> SelectionResult() { return selectionResult; }

private:
    void OnLoad() override;
    void OnInit() override;
    void OnHiding() override;

    void DisplayCollectionPage();
    void DisplayBarrack();
    void ListenToEvents(BarrackSlot& slot);
    BarrackUnitCard& CreateCard(const UnitState& unit);
    void Fill(BarrackSlot& slot, const UnitState& unit);

    void OnSlotClick(BarrackSlot* slot);
    void ClearSelectedSlot();
    /// Opens the collection for that slot, or with null closes it.
    void Select(BarrackSlot* chosen);
    /// It still reacts when faded: a barrack's last unit is then explained, not removed.
    void SetClearButtonActive(bool active);
    void ShowTooltipFotSlot(BarrackSlot& slot, std::string_view key);

    std::vector<BarrackSlot*> BarrackSlots() const { return barrackSlotsSet->ActiveElements<BarrackSlot>(); }
    BarrackSlot* GetSelectedSlot() const;
    float GetSpawnTime(const UnitState& unit) const;
    float GetTotalSpawnCooldown() const;

    Handle<SceneObject> collectionPanel;
    std::vector<Handle<Button>> closeButtons;
    Handle<Text> titleText;
    Handle<ElementSet> barrackSlotsSet;
    Handle<ElementSet> unitsCollectionSet;
    Handle<BarrackUnitCard> unitCard;
    Handle<RectTransform> cardsContainer;
    Handle<Button> confirmButton;
    Handle<Button> clearSlotButton;
    Handle<Text> cooldownText;
    Handle<ScrollRect> scroll;

    Handle<IFortManager> fortManager;
    std::vector<Handle<BarrackUnitCard>> cardsPool;  ///< The hidden ones are free.
    std::vector<UnitState> allUnits;
    Deferred<std::vector<LinkToUnit>> selectionResult;
};

}  // namespace Vorlen::UI

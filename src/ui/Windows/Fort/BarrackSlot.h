#pragma once

#include "data/SharedData/UnitState.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// A unit's portrait, which moves from slot to slot.
class BarrackUnitCard final : public ElementBase {
public:
    void Describe(Fields& fields) override;
    void SetUp(const UnitState& state);
    void SetAlpha(float alpha) { canvasGroup->SetAlpha(alpha); }
    const UnitState& Unit() const { return unit; }

private:
    Handle<Image> iconImage;
    Handle<CanvasGroup> canvasGroup;

    UnitState unit;
};

/// A place for one card: in the barrack, or in the collection that it is filled from.
class BarrackSlot final : public ElementBase {
public:
    Event<BarrackSlot*> OnSlotClick;

    /// With one decimal. A barrack without an income takes for ever, which shows as a dash.
    static std::string FormatSpawnTime(float time);

    void Describe(Fields& fields) override;
    void SetUp(bool barrackSlot, bool isLocked, uint32_t requiredLevel);
    void PlaceCard(BarrackUnitCard& newCard, float cooldownTime);
    /// Hides the card, which frees it for another slot.
    void RemoveCard();
    void SetSelected(bool isSelected);

    bool IsBarrackSlot() const { return isBarrackSlot; }
    bool Locked() const { return locked; }
    bool Selected() const { return selected; }
    /// Null while it is empty.
    BarrackUnitCard* Card() const { return card.Get(); }

private:
    void OnCreate() override;
    void ShowCardInfo(bool shown);

    Handle<SceneObject> lockedImage;
    Handle<SceneObject> plusImage;
    Handle<SceneObject> selectedImage;
    Handle<RectTransform> cardContainer;
    Handle<SceneObject> unitInfo;
    Handle<Text> levelText;
    Handle<Text> cooldownTimeText;
    Handle<Text> unlockText;
    Handle<SceneObject> cooldownTimeRoot;

    bool isBarrackSlot = false;
    bool locked = false;
    bool selected = false;
    Handle<BarrackUnitCard> card;
};

}  // namespace Vorlen::UI

/*
 * Fills unit cards and the slots that hold them. A slot only refers to its card: PlaceCard snaps a
 * card into the container and shows its figures, and RemoveCard lets go of it. The visible parts
 * follow from two facts, whether card info is shown and whether the slot is locked.
 */
#include "ui/Windows/Fort/BarrackSlot.h"

#include "core/Interfaces/IConfigManager.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "engine/canvas/RectLayoutUtil.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BarrackUnitCard);
VORLEN_COMPONENT(BarrackSlot);

void BarrackUnitCard::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("iconImage", iconImage);
    fields.Required("canvasGroup", canvasGroup);
}

void BarrackUnitCard::SetUp(const UnitState& state) {
    unit = state;
    iconImage->SetSprite(Services::ConfigManager().GetUnit(unit.linkToUnit)->cardIcon);
    // A card is used again, so any fading from its earlier use is undone.
    SetAlpha(1);
}

std::string BarrackSlot::FormatSpawnTime(float time) {
    // Rounding first takes halves away from zero: 2.25 becomes "2.3", where formatting alone would
    // give "2.2". Infinity and NaN both give the dash.
    return std::isfinite(time) ? fmt::format("{:.1f}", std::round(time * 10) / 10) : "-";
}

void BarrackSlot::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("lockedImage", lockedImage);
    fields.Required("plusImage", plusImage);
    fields.Required("selectedImage", selectedImage);
    fields.Required("cardContainer", cardContainer);
    fields.Required("unitInfo", unitInfo);
    fields.Required("levelText", levelText);
    fields.Required("cooldownTimeText", cooldownTimeText);
    fields.Add("unlockText", unlockText);
    fields.Required("cooldownTimeRoot", cooldownTimeRoot);
}

void BarrackSlot::OnCreate() {
    // The slot passes itself along, so one handler can serve many slots.
    GetComponent<Button>()->OnClick.Add(this, [this] { OnSlotClick.Raise(this); });
}

// Resets the slot to empty and unselected. A card it held is forgotten but not hidden, unlike in
// RemoveCard. The required level matters only for a locked slot.
void BarrackSlot::SetUp(bool barrackSlot, bool isLocked, uint32_t requiredLevel) {
    isBarrackSlot = barrackSlot;
    // Must be set before ShowCardInfo, which reads it to decide on the plus.
    locked = isLocked;
    card = nullptr;
    lockedImage->SetActive(locked);
    ShowCardInfo(false);
    SetSelected(false);
    if (locked && unlockText) unlockText->SetText(Localized("#barrack_level", requiredLevel));
}

void BarrackSlot::PlaceCard(BarrackUnitCard& newCard, float cooldownTime) {
    card = &newCard;
    RectLayoutUtil::SnapToParent(card->GetRect(), *cardContainer);
    ShowCardInfo(true);

    const UnitState& unit = card->Unit();
    const int64_t levelOffset = Services::ConfigManager().GetUnitLevels(unit.linkToUnit)->visualLevelOffset;
    // The shown level is shifted by the unit's offset: level 3 with an offset of 10 reads 13.
    levelText->SetText(ToText(levelOffset + unit.level));
    cooldownTimeText->SetText(FormatSpawnTime(cooldownTime));
}

void BarrackSlot::RemoveCard() {
    // Does nothing to a card when the slot is already empty.
    if (const auto removed = std::exchange(card, nullptr)) removed->GetObject().SetActive(false);
    ShowCardInfo(false);
}

void BarrackSlot::SetSelected(bool isSelected) {
    selected = isSelected;
    selectedImage->SetActive(selected);
}

void BarrackSlot::ShowCardInfo(bool shown) {
    unitInfo->SetActive(shown);
    cooldownTimeRoot->SetActive(shown);
    // The plus appears only on a slot that is both empty and unlocked.
    plusImage->SetActive(!shown && !locked);
}

}  // namespace Vorlen::UI

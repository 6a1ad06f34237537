/*
 * Fills rows that show a named value with an icon, either alone or with the change to its next
 * value. `StatRow` holds the common steps: a caption made from a sprite and text keys, and a value
 * that is counted up or simply written. The two components register the value text and the tooltip
 * themselves, under different field names, and the row works without a tooltip. The upgrade row
 * adds the sign and the size of the change.
 */
#include "ui/Windows/Stats/UnitStat.h"

#include "core/Helpers/FloatUtil.h"
#include "ui/Helpers/CounterAnimator.h"
#include "ui/Windows/Tooltips/TooltipTrigger.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(UnitStat);
VORLEN_COMPONENT(UnitStatUpgrade);

void StatRow::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("statIcon", statIcon);
    fields.Required("statName", statName);
    fields.Add("counterAnimator", counterAnimator);
}

void StatRow::SetCaption(std::shared_ptr<const Sprite> sprite, std::string_view l10nKey,
                         const std::string& l10nTooltipKey) {
    // The test must come before the move below, which leaves `sprite` empty and would make it
    // false every time.
    statIcon->SetEnabled(sprite != nullptr);
    statIcon->SetSprite(std::move(sprite));
    statName->Localize(l10nKey);
    if (tooltipTrigger) tooltipTrigger->SetLocalizationKey(l10nTooltipKey);
}

void StatRow::SetCaption(const GameSettingsUI::UnitParameterIcon& icon) {
    SetCaption(icon.sprite, GetL10nKey(icon.unitParameter), GetL10nTooltipKey(icon.unitParameter));
}

void StatRow::SetCaption(const GameSettingsUI::BuildingParameterIcon& icon) {
    SetCaption(icon.sprite, GetL10nKey(icon.buildingParameter), GetL10nTooltipKey(icon.buildingParameter));
}

void StatRow::ShowValue(float value, bool isFirstInit) {
    // The animator takes precedence over the plain text. The first value is set through `Init`,
    // and later ones are animated from there.
    if (counterAnimator) return isFirstInit ? counterAnimator->Init(value) : counterAnimator->Animate(value);
    if (statValue) return statValue->SetText(ToText(value));
    Log::Error("attach either counter animator or text component to me");
}

void UnitStat::Describe(Fields& fields) {
    StatRow::Describe(fields);
    fields.Add("statValue", statValue);
    fields.Add("tooltipTrigger", tooltipTrigger);
}

void UnitStat::Init(const GameSettingsUI::UnitParameterIcon& icon, float value, bool isFirstInit) {
    SetCaption(icon);
    SetValue(value, isFirstInit);
}

void UnitStat::Init(const GameSettingsUI::BuildingParameterIcon& icon, float value, bool isFirstInit) {
    SetCaption(icon);
    SetValue(value, isFirstInit);
}

void UnitStatUpgrade::Describe(Fields& fields) {
    StatRow::Describe(fields);
    // This is the base row's `statValue` under another field name, so `ShowValue` works for both
    // components.
    fields.Add("statValueCurrent", statValue);
    fields.Required("statValueDelta", statValueDelta);
    fields.Required("signSymbol", signSymbol);
    fields.Add("tooltip", tooltipTrigger);
}

void UnitStatUpgrade::InitForUnit(const GameSettingsUI::UnitParameterIcon& icon, float current, float next,
                                  bool isFirstInit) {
    SetCaption(icon);
    SetValues(current, next, isFirstInit);
}

void UnitStatUpgrade::InitForBuilding(const GameSettingsUI::BuildingParameterIcon& icon, float current, float next,
                                      bool isFirstInit) {
    SetCaption(icon);
    SetValues(current, next, isFirstInit);
}

void UnitStatUpgrade::InitCustom(std::shared_ptr<const Sprite> sprite, std::string_view l10nKey,
                                 const std::string& l10nTooltipKey, float current, float next, bool isFirstInit) {
    SetCaption(std::move(sprite), l10nKey, l10nTooltipKey);
    SetValues(current, next, isFirstInit);
}

void UnitStatUpgrade::InitCurrent(std::shared_ptr<const Sprite> sprite, std::string_view l10nKey,
                                  const std::string& l10nTooltipKey, float current) {
    SetCaption(std::move(sprite), l10nKey, l10nTooltipKey);
    // Passes true for the first init, so the value isn't animated, and leaves the sign and the
    // difference untouched.
    ShowValue(current, true);
}

void UnitStatUpgrade::SetValues(float current, float next, bool isFirstInit) {
    ShowValue(current, isFirstInit);
    // Compared with a tolerance, so that a rounding error doesn't pass for an upgrade.
    const bool changes = !FloatUtil::ApproximatelyEquals(current, next);
    // A stat that stays the same hides the whole row, not just its difference.
    GetObject().SetActive(changes);
    signSymbol->GetObject().SetActive(changes);
    statValueDelta->GetObject().SetActive(changes);
    signSymbol->SetText(next > current ? "+" : "-");
    // The sign has its own label, so the difference is written without one: 10 to 12 gives "+" and
    // 2, while 12 to 9 gives "-" and 3.
    statValueDelta->SetText(ToText(std::abs(next - current)));
}

}  // namespace Vorlen::UI

#pragma once

#include "core/Interfaces/ITooltipTextProvider.h"
#include "data/SharedData/DTO/Drop.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

class BuyButton;
class UnitStatUpgrade;

/// The cards of one unit in the storage.
class DuplicateProductionItem final : public ElementBase, public ITooltipTextProvider {
public:
    void Describe(Fields& fields) override;
    /// Hides itself for anything but the cards of a known unit.
    void Init(const Drop& drop);

    std::string GetTooltipText() const override { return tooltipTextCache; }

private:
    Handle<Image> icon;
    Handle<Text> amountText;
    Handle<TextL10nWrapper> titleText;

    std::string tooltipTextCache;
};

/// Offers the next extension of the storage.
class DuplicateProductionConfirmExtendPopup final : public ElementBase {
public:
    Event<> OnUpgradeButton;
    Event<> OnBackButton;

    void Describe(Fields& fields) override;
    void Load();
    void SetupContent(const DuplicatesProductionData& data);

private:
    Handle<TextL10nWrapper> header;
    Handle<TextL10nWrapper> text;
    Handle<Button> backButton;
    Handle<UnitStatUpgrade> statElement;
    Handle<BuyButton> upgradeButton;
};

}  // namespace Vorlen::UI

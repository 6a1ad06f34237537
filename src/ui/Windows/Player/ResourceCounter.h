#pragma once

#include "core/Interfaces/ITooltipTextProvider.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Helpers/CounterAnimator.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// How much the player has of one currency, kept up to date.
class ResourceCounter final : public ElementBase, public ITooltipTextProvider {
public:
    Event<> OnResourceAmountUp;
    Event<> OnResourceAmountDown;

    void Describe(Fields& fields) override;

    /// With `init` it does not count up or down to the value.
    void UpdateResouceAmount(uint32_t value, bool init = false);
    void Clear() override { amountChanges.Cancel(); }

    std::string GetTooltipText() const override;

private:
    void OnCreate() override;

    LinkToResource linkToResource;
    Handle<Image> resourceIcon;
    Handle<CounterAnimator> counterAnimator;
    Handle<Text> resourceAmount;

    std::optional<uint32_t> lastKnownResourceAmount;
    Subscription amountChanges;
};

}  // namespace Vorlen::UI

#pragma once

#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// Shows a price, and is lit while the player can pay it and an outside condition holds.
class BuyButton final : public ElementBase {
public:
    Event<> OnBuy;
    /// At the press itself, before the event delay.
    Event<> OnEarlyButtonPress;
    Event<> OnLockedButtonPress;

    void Describe(Fields& fields) override;

    /// An amount below 1 is free, and shows no price.
    void Init(const LinkToResource& linkToResource, int64_t amount, bool constraintSatisfied);
    void Init(const Cost& cost, bool constraintSatisfied) {
        Init(cost.linkToResource, cost.value, constraintSatisfied);
    }
    /// Holds `OnBuy` back by that many real seconds, in which the button takes no press.
    void SetEventDelay(float seconds) { eventDelay = seconds; }
    bool IsUnlocked() const { return isUnlocked; }
    void Clear() override { playerResource.Cancel(); }

private:
    void OnCreate() override { button->OnClick.Add(this, &BuyButton::Press); }

    void UpdateState(uint32_t owned);
    void Press();

    Handle<Button> button;
    Handle<Image> buttonBgImage;
    std::shared_ptr<const Sprite> buttonBgActive;
    std::shared_ptr<const Sprite> buttonBgInactive;
    Handle<Image> resourceIconImage;
    Handle<Image> resourceIconBG;
    Handle<Text> resourceAmountText;

    std::optional<float> eventDelay;
    int64_t resourceAmount = 0;
    bool externalConstraintSatisfied = false;
    bool isUnlocked = false;
    Subscription playerResource;
};

}  // namespace Vorlen::UI

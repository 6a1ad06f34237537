#pragma once

#include "data/SharedData/DTO/Drop.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/Slider.h"
#include "ui/Helpers/ButtonListener.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Rewards/RewardLook.h"

namespace Vorlen::UI {

/// The line for one kind of drop. It hides itself for the other kinds.
class DropInfo : public ElementBase {
public:
    Event<Drop> OnClick;

    void Describe(Fields& fields) override;

    /// Wires its button.
    void Init();
    /// Answers whether the drop is of its kind.
    bool SetUp(const Drop& newDrop);

protected:
    virtual bool TrySetUp(const Drop& drop) = 0;

    void Show(const RewardLook& look, uint32_t quantity);

private:
    Handle<Image> icon;
    Handle<Text> amountText;
    Handle<Text> titleText;
    Handle<Button> button;

    Drop shownDrop;
    ButtonListener buttonListener;
};

class ResourceDropInfo final : public DropInfo {
    bool TrySetUp(const Drop& drop) override;
};

class CardDropInfo final : public DropInfo {
    bool TrySetUp(const Drop& drop) override;
};

/// It can also show how near the player's cards are to the unit's next level.
class UnitDropInfo final : public DropInfo {
public:
    void Describe(Fields& fields) override;

private:
    bool TrySetUp(const Drop& drop) override;

    Handle<Slider> cardsAmountSlider;
};

}  // namespace Vorlen::UI

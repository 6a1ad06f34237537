#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/ScrollRect.h"
#include "ui/Windows/Answer.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// One row of the list of abilities.
class AbilitySelectionAbility final : public ElementBase {
public:
    Event<AbilitySelectionAbility*> OnSelected;

    void Describe(Fields& fields) override;
    void Init(const LinkToCard& link, uint32_t count);
    const LinkToCard& AbilityLink() const { return abilityLink; }

private:
    void OnCreate() override;

    Handle<Image> abilityIcon;
    Handle<Button> selectAbilityButton;
    Handle<TextL10nWrapper> abilityTitle;
    Handle<Text> abilityLevel;
    Handle<Text> ownedCountLabel;

    LinkToCard abilityLink;
};

struct AbilitySelectionInitData {
    /// Each card with the number of its copies that are in no slot.
    std::vector<std::pair<LinkToCard, uint32_t>> availableAbilities;
};

/// Asks for the card of an ability slot. The empty link empties the slot.
class AbilitySelection final : public BaseWindowWith<AbilitySelectionInitData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;
    IPromise<LinkToCard> Choice() { return abilitySelectionDeferred.Promise(); }

private:
    void OnLoad() override;
    void OnShowing() override;
    void OnWindowCoverClick() override { Dismiss(); }
    void HandleEscapeButton() override { Dismiss(); }
    void Dismiss() { abilitySelectionDeferred.Cancel("No card selected"); }

    Handle<TextL10nWrapper> title;
    Handle<Button> closeButton;
    Handle<ElementSet> availableAbilitiesSet;
    Handle<Button> noAbilityButton;
    Handle<ScrollRect> scrollRect;

    Answer<LinkToCard> abilitySelectionDeferred{*this};
};

}  // namespace Vorlen::UI

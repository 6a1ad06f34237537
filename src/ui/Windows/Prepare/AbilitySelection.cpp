/*
 * Lists ability cards in a window and answers with one choice through a promise. A row gives its
 * card's link and the no-ability button gives an empty one, while the close button, a click on the
 * cover and Escape cancel the promise. The rows are filled from the init data when the window is
 * being shown.
 */
#include "ui/Windows/Prepare/AbilitySelection.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileAbilities.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Timers/Timers.h"
#include "data/SharedData/Config/Card.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(AbilitySelectionAbility);
VORLEN_WINDOW(AbilitySelection, .modes = {GameMode::Meta}, .visibility = TintedRaycastBlocker);

void AbilitySelectionAbility::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("abilityIcon", abilityIcon);
    fields.Required("selectAbilityButton", selectAbilityButton);
    fields.Required("abilityTitle", abilityTitle);
    fields.Required("abilityLevel", abilityLevel);
    fields.Required("ownedCountLabel", ownedCountLabel);
}

void AbilitySelectionAbility::OnCreate() {
    // The row passes itself, so the window can read the link it holds at the time of the click.
    selectAbilityButton->OnClick.Add(this, [this] { OnSelected.Raise(this); });
}

void AbilitySelectionAbility::Init(const LinkToCard& link, uint32_t count) {
    abilityLink = link;
    // Without a record the icon keeps its sprite; the title and level are set from the link all
    // the same.
    if (const auto card = Services::BundlesManager().GetByLink<Data::Card>(link)) abilityIcon->SetSprite(card->icon);
    abilityTitle->Localize(Data::Card::GetKeyName(link));
    abilityLevel->SetText(ToText(Services::ProfileManager().Abilities().GetAbilityState(link).level));
    // A count of 3 reads "x3".
    ownedCountLabel->SetText(Format("x{0}", count));
}

void AbilitySelection::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("title", title);
    fields.Required("closeButton", closeButton);
    fields.Required("availableAbilitiesSet", availableAbilitiesSet);
    fields.Required("noAbilityButton", noAbilityButton);
    fields.Required("scrollRect", scrollRect);
}

void AbilitySelection::OnLoad() {
    title->Localize("#ability_selection_title");
    closeButton->OnClick.Add(this, &AbilitySelection::Dismiss);
    // An empty link is an answer and not a cancellation: whoever waits for Choice receives a
    // value, unlike after Dismiss.
    noAbilityButton->OnClick.Add(this, [this] { abilitySelectionDeferred.Give({}); });
}

void AbilitySelection::OnShowing() {
    const auto& abilities = initData.availableAbilities;
    availableAbilitiesSet->Init<AbilitySelectionAbility>(
        abilities.size(), [&](AbilitySelectionAbility& row, int index) {
            row.Init(abilities[index].first, abilities[index].second);
            row.GetObject().SetName(Format("ability_selection_slot_{0}", index));
            // Each run of OnShowing subscribes again, so the subscription is kept in whileShown
            // and not left standing like those made in OnLoad.
            whileShown += row.OnSelected.Add(this, [this](AbilitySelectionAbility* chosen) {
                abilitySelectionDeferred.Give(chosen->AbilityLink());
            });
        });
    // Waits a frame so that the rows filled above can be laid out before the scroll position is
    // set.
    Timers::Instance().WaitOneFrame().Done(this, [this] { scrollRect->SetVerticalNormalizedPosition(1); });
}

}  // namespace Vorlen::UI

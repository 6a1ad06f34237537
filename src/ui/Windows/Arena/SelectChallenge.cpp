/*
 * Lets the player pick a challenge from a scrolling list and start it. OnLoad makes one button per
 * entry of challenges, and a button's index in the set is its index in that list. OnShowing asks
 * the profile for the current challenge, then highlights it and scrolls to it. A press on the big
 * button merely moves the highlight, while the fight button passes the choice to the profile and
 * goes to battle.
 */
#include "ui/Windows/Arena/SelectChallenge.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IScenario.h"
#include "data/SharedData/Config/Challenge.h"
#include "meta/BattleStartDataHelper.h"
#include "ui/Helpers/Localized.h"
#include "ui/Helpers/ScrollViewUtil.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BattleModeButton);
VORLEN_WINDOW(SelectChallenge, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void BattleModeButton::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("bigButton", bigButton);
    fields.Required("fightButton", fightButton);
    fields.Required("buttonImage1", buttonImage1);
    fields.Required("buttonImage2", buttonImage2);
    fields.Required("buttonTitle1", buttonTitle1);
    fields.Required("buttonTitle2", buttonTitle2);
    fields.Required("buttonDescription1", buttonDescription1);
    fields.Required("buttonDescription2", buttonDescription2);
    fields.Required("normalButton", normalButton);
    fields.Required("selectedButton", selectedButton);
}

void BattleModeButton::OnCreate() {
    bigButton->OnClick.Add(this, [this] { OnBigButton.Raise(); });
    fightButton->OnClick.Add(this, [this] { OnFightButton.Raise(); });
}

void BattleModeButton::Init(const Data::LinkToChallenge& link) {
    // Stored before the lookup, so that Select can still match a button whose challenge config
    // wasn't found; such a button keeps its previous texts and image.
    linkToChallenge = link;
    if (const auto challenge = Services::BundlesManager().GetByLink<Challenge>(link)) {
        Init(challenge->buttonImage, Localized(challenge->modeNameKey), Localized(challenge->modeDescriptionKey));
    }
}

void BattleModeButton::Init(const std::shared_ptr<const Sprite>& sprite, const std::string& title,
                            const std::string& description) {
    // Both looks get the same content, which leaves SetSelected with nothing to do but switch
    // between them.
    for (const auto& image : {buttonImage1, buttonImage2}) image->SetSprite(sprite);
    for (const auto& label : {buttonTitle1, buttonTitle2}) label->SetText(title);
    for (const auto& label : {buttonDescription1, buttonDescription2}) label->SetText(description);
}

void BattleModeButton::SetSelected(bool selected) {
    normalButton->SetActive(!selected);
    selectedButton->SetActive(selected);
}

void SelectChallenge::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("challenges", challenges);
    fields.Required("backButton", backButton);
    fields.Required("challengesScrollRect", challengesScrollRect);
    fields.Required("modeButtonsSet", modeButtonsSet);
}

void SelectChallenge::OnLoad() {
    backButton->OnClick.Add(this, &SelectChallenge::StackingHide);
    modeButtonsSet->Init<BattleModeButton>(challenges.size(), [this](BattleModeButton& button, int index) {
        // The handlers keep the index and read challenges again when pressed, so the list must not
        // be reordered or shortened after this.
        button.Init(challenges[index]);
        button.SetSelected(false);
        button.OnBigButton.Add(this, [this, index] { Select(challenges[index], false); });
        button.OnFightButton.Add(this, [this, index] { Fight(index); });
    });
}

void SelectChallenge::OnShowing() {
    Services::ProfileManager().GetPlayerProgressChallenge().Done(this, [this](const LinkToChallenge& current) {
        // With no current challenge the highlight stays as it was: none after loading, or the last
        // one picked.
        if (current.HasValue()) Select(current, true);
    });
}

// Visits every active button, so the old highlight goes as the new one comes. A link that matches
// no button clears them all.
void SelectChallenge::Select(const LinkToChallenge& link, bool scrollToIt) {
    for (BattleModeButton* button : modeButtonsSet->ActiveElements<BattleModeButton>()) {
        const bool selected = button->LinkToChallenge() == link;
        button->SetSelected(selected);
        // A press passes false, as the button under the finger is already in view.
        if (selected && scrollToIt) ScrollViewUtil::ScrollToElement(*challengesScrollRect, button->GetRect());
    }
}

void SelectChallenge::Fight(int index) {
    Services::ProfileManager().SetPlayerProgressChallenge(challenges[index]);
    const auto startData = Meta::BattleStartDataHelper::GetBattleStartData_Challenge(challenges[index], index);
    // Without start data no battle begins, but the profile has been given the choice by then.
    if (startData) Services::Scenario().GoBattle(*startData);
}

}  // namespace Vorlen::UI
